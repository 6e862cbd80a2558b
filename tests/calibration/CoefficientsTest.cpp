#include <gtest/gtest.h>

#include "calibration/Coefficients.h"
#include "tests/calibration/Tables.h"

namespace calibration {
namespace {

TEST(Fit, GivesTheExactLeastSquaresValues) {
    const CalTable table = ReadCalTable(DataPath("sensor.dat"));
    const TCalCoefficients pressure = FitCalCoefficients(table, &CalPoint::Pressure);
    const TCalCoefficients temperature = FitCalCoefficients(table, &CalPoint::Temperature);
    for (const QStringList& row : ReadCases("sensor.csv")) {
        EXPECT_NEAR(EvalCalCoefficients(pressure, row[0].toFloat(), row[1].toFloat()), row[5].toDouble(), 1e-4);
        EXPECT_NEAR(EvalCalCoefficients(temperature, row[0].toFloat(), row[1].toFloat()), row[6].toDouble(), 1e-4);
    }
}

TEST(Fit, TakesIllConditionedSmallestAndLargeTables) {
    const CalTable isotherms = ReadCalTable(DataPath("isotherms.dat"));
    CalTable large = GridTable(20, 20);
    CalTable twoIsotherms = large;
    twoIsotherms.resize(40);
    for (CalPoint& point : twoIsotherms) point.RawTemperature += std::round(500 * std::sin(point.RawPressure));
    for (const CalTable& table : {isotherms, twoIsotherms, GridTable(5, 5), large}) {
        const TCalCoefficients fit = FitCalCoefficients(table, &CalPoint::Pressure);
        for (const CalPoint& point : table) {
            ASSERT_NEAR(EvalCalCoefficients(fit, point.RawPressure, point.RawTemperature), point.Pressure, 0.5)
                << table.size() << " points";
        }
    }
}

TEST(Fit, RefusesPointsThatDoNotDetermineTheTerms) {
    CalTable tooFew = ReadCalTable(DataPath("sensor.dat"));
    tooFew.resize(24);
    CalTable repeated = tooFew;
    repeated.insert(repeated.end(), tooFew.begin(), tooFew.end());
    CalTable diagonal = GridTable(30, 1);
    for (CalPoint& point : diagonal) point.RawTemperature = point.RawPressure / 2;
    for (const CalTable& table :
         {CalTable(), tooFew, repeated, diagonal, GridTable(30, 1), GridTable(10, 4), GridTable(4, 9)}) {
        EXPECT_THROW(FitCalCoefficients(table, &CalPoint::Pressure), platform::Error) << table.size() << " points";
    }
}

class CoefficientFile : public testing::Test {
protected:
    std::optional<TCoefficientSet> Read(const QByteArray& numbers) {
        return ReadCoefficientFile(folder.Write("gauge.cff", "Gauge 7\r\n1 2 3\r\n\r\n" + numbers));
    }

    support::TempFolder folder;
};

TEST_F(CoefficientFile, OrdersItsTermsByTheSecondCurveFirst) {
    // (1 + 2 x + 3 x^2 + y (4 + 5 x + 6 x^2)) * 0.5 - 7
    const auto set = Read("2 1 0.1 100\r\n1\t1 0.25 -4\r\n1 2 3\n\n4 5.0 6e0\r\n0.5 -7").value();
    EXPECT_NEAR(EvalCoefficients(set, false, 8, 120), (17 + 3 * 38) * 0.5 - 7, 1e-12);
    EXPECT_DOUBLE_EQ(EvalCoefficients(set, true, 3 << 24, 2 << 24), (17 + 3 * 38) * 0.5 - 7);
    EXPECT_THROW(EvalCoefficients(set, false, 1e200, 1e200), platform::Error);
    EXPECT_EQ(EvalCoefficients(Read("0 1 1 0 0 1 1 0  3  2 1").value(), false, 8, 120), 7);
}

TEST_F(CoefficientFile, IsRefusedWhenIncompleteOrOfImpossibleDegree) {
    const QByteArray plenty = QByteArray("1 ").repeated(500);
    EXPECT_TRUE(Read("20 1 1 0 20 1 1 0 " + plenty));
    for (const QByteArray& numbers : std::initializer_list<QByteArray>{
             "", "1 1 1 0", "1 1 1 0 0 1 1 0  5 6", "1 1 1 0 0 1 1 0  5 6 \r\n\r\n", "1 1 1 0 0 1 1 0  5 6  1",
             "-1 1 1 0 0 1 1 0 " + plenty, "-2 1 1 0 -2 1 1 0 " + plenty, "20 1 1 0 21 1 1 0 " + plenty,
             "2147483647 1 1 0 2147483647 1 1 0 " + plenty}) {
        EXPECT_FALSE(Read(numbers)) << numbers.left(40).constData();
    }
}

TEST_F(CoefficientFile, ReportsWhatIsNoNumber) {
    EXPECT_THROW(Read("0 1 1 1.5 0 1 1 0  3  2 1"), platform::Error);
    EXPECT_THROW(Read("0 1 1 0 0 1 1 0  3,5  2 1"), platform::Error);
    EXPECT_THROW(ReadCoefficientFile(folder.Path("missing.cff")), platform::Error);
}

}  // namespace
}  // namespace calibration
