#include <gmock/gmock.h>

#include "platform/text/DateTime.h"
#include "platform/text/Error.h"
#include "tests/support/Files.h"
#include "tests/tool/memory/PlaneTable.h"
#include "tool/memory/DataFile.h"

namespace quova {
namespace {

class DataFileTest : public testing::Test {
protected:
    QByteArray Written(const Recording& recording, const std::optional<Conversion>& conversion) {
        WriteDataFile(file, recording, conversion);
        return folder.Read("a.rec").replace(file.Path.toUtf8(), "PATH").replace("\r\n", "|");
    }
    QByteArray Columns(const Recording& recording, const std::optional<Conversion>& conversion) {
        const QByteArray text = Written(recording, conversion);
        return text.sliced(text.indexOf("||") + 2);
    }

    support::TempFolder folder;
    DataFile file{
        folder.Path("a.rec"), platform::EncodeDateTime({2005, 6, 19}, {14, 2, 7}), {}, support::PointLocale()};
    ToolCalibration calibration = PlaneCalibration();
    Recording job{RecordingKind::Job, {{6500000, 10000000, 1.5 / 24}, {8388607, 8500000, 12345.678901 / 24}}, 0};
    Recording burst{RecordingKind::Burst, {{10000, 0, -0.5}, {20000, 0, 1234.5}}, 1 << 23};
};

TEST_F(DataFileTest, AJobInCounts) {
    EXPECT_EQ(Written(job, {}),
              "Start of job:  2005/06/19 14:02:07|Name of File:  PATH||"
              "  Time         Pressure      Temperature|"
              " (hours)       (RawP)           (RawT)|"
              "   1.50000     6500000    10000000|"
              "12345.67890     8388607     8500000|");
}

TEST_F(DataFileTest, AJobInValuesFollowsUnitsAndLocale) {
    file.Info = {"S1", "Müller", "W-2", "North"};
    file.Locale = support::CommaLocale();
    job.ToolSamples.pop_back();
    for (const Algorithm method : {Algorithm::Coefficients, Algorithm::VornCal}) {
        EXPECT_EQ(Written(job, Conversion{calibration, method, {}, {1, 0}}),
                  "Start of job:  2005.06.19 14:02:07|Name of File:  PATH|Serial Number: S1|"
                  "Client:        M\xFCller|Well Info:     W-2|Location:      North||"
                  "  Time         Pressure      Temperature|"
                  " (hours)        (kPa)           (DegF)|"
                  "   1,50000   34473,800         212,000|");
    }
}

TEST_F(DataFileTest, ABurst) {
    EXPECT_EQ(Columns(burst, {}),
              "  Time         Pressure|  sec           (Raw)| -0.500000       10000|1234.500000       20000|");
    EXPECT_EQ(Columns(burst, Conversion{calibration, Algorithm::Coefficients, {100, 3000000}, {}}),
              "  Time         Pressure|   sec          (psi)| -0.500000    1000.000|1234.500000    4000.000|");
}

TEST_F(DataFileTest, ColumnsNeverFuse) {
    burst.ToolSamples.pop_back();
    const QByteArray text = Columns(burst, Conversion{calibration, Algorithm::VornCal, {0, 1e10}, {}});
    EXPECT_THAT(text.toStdString(), testing::ContainsRegex("-0.500000 [0-9]{8}\\.[0-9]{3}\\|$"));
}

TEST_F(DataFileTest, AFailedConversionKeepsTheOldFile) {
    folder.Write("a.rec", "old");
    EXPECT_THROW(WriteDataFile(file, burst, Conversion{calibration, Algorithm::VornCal, {1e60, 0}, {}}),
                 platform::Error);
    EXPECT_EQ(folder.Read("a.rec"), "old");
}

}  // namespace
}  // namespace quova
