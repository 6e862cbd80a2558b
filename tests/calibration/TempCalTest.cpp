#include <gtest/gtest.h>

#include "calibration/TempCal.h"
#include "platform/text/Error.h"
#include "tests/support/Files.h"

namespace calibration {
namespace {

class TempCal : public testing::Test {
protected:
    void Load(const QByteArray& rows, const platform::Locale& locale = {}) {
        cal.SetDatFileName(folder.Write("probe.tdat", "Probe\r\n\r\n\r\nDegC,counts\r\n" + rows), locale);
    }

    support::TempFolder folder;
    TTempCal cal;
};

/// The squares of 0 to 5, out of order. The line through the rows a and b is (a + b) x - a b.
const QByteArray Squares = "25,5\n16,4\n0,0\n4,2\n1,1\n9,3\n";

TEST_F(TempCal, InterpolatesAndExtrapolatesTwoRowsInEveryMode) {
    Load("30,2000,0\r\n20,1000,0\r\n", support::CommaLocale());
    for (const TPrec precision : {TPrec::None, TPrec::PrecisionOn, TPrec::PrecisionOnAdv}) {
        cal.SetPrecision(precision);
        EXPECT_DOUBLE_EQ(cal.Convert(1500), 25);
        EXPECT_DOUBLE_EQ(cal.Convert(500), 15);
        EXPECT_DOUBLE_EQ(cal.Convert(2500), 35);
    }
}

TEST_F(TempCal, BlendsTheLinesAroundAReading) {
    Load(Squares);
    EXPECT_NEAR(cal.Convert(2.5), (100 * 6.5 + 10 * 8.5 + 12.5) / 111, 1e-12);
    EXPECT_NEAR(cal.Convert(2), (100 * 4.0 + 10 * 6 + 10) / 111, 1e-12);
    EXPECT_NEAR(cal.Convert(1.5), (10 * 2.5 + 4.5) / 11, 1e-12);
    EXPECT_DOUBLE_EQ(cal.Convert(5), 25);
    EXPECT_DOUBLE_EQ(cal.Convert(6), 34);
    EXPECT_DOUBLE_EQ(cal.Convert(-1), -1);

    cal.SetPrecisionLevel(2);
    cal.SetPrecision(TPrec::PrecisionOnAdv);
    EXPECT_NEAR(cal.Convert(2.25), (10 * (5.25 + 6 + 5.5) + (5.5 + 7.25 + 6 + 7.25)) / 34, 1e-12);
    cal.SetPrecision(TPrec::None);
    EXPECT_DOUBLE_EQ(cal.Convert(2.5), 6.5);
}

TEST_F(TempCal, LevelAndRateAreAtLeastOne) {
    Load(Squares);
    cal.SetPrecisionRate(0);
    EXPECT_DOUBLE_EQ(cal.Convert(2.5), (6.5 + 8.5 + 12.5) / 3);
    cal.SetPrecisionLevel(-3);
    EXPECT_DOUBLE_EQ(cal.Convert(2.5), 6.5);
}

TEST_F(TempCal, NeverMakesUpAValue) {
    for (const char* rows : {"", "20,1000", "20,1000\n21,1000\n30,2000"}) {
        Load(rows);
        EXPECT_THROW(cal.Convert(500), platform::Error) << rows;
    }
    EXPECT_DOUBLE_EQ(cal.Convert(1500), 25.5);
}

TEST_F(TempCal, AFailedLoadKeepsThePreviousTable) {
    Load(Squares);
    EXPECT_THROW(Load("1,1\n2,2\n\n"), platform::Error);
    EXPECT_THROW(cal.SetDatFileName(folder.Path("missing.tdat")), platform::Error);
    EXPECT_EQ(cal.DatFileName(), folder.Path("probe.tdat"));
    EXPECT_DOUBLE_EQ(cal.Convert(6), 34);
}

}  // namespace
}  // namespace calibration
