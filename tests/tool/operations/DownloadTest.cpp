#include <random>

#include "simulator/Example.h"
#include "simulator/Well.h"
#include "tests/tool/operations/Bench.h"
#include "tool/operations/Directory.h"
#include "tool/operations/Download.h"

namespace quova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace well = simulator::well;

using Row = std::vector<double>;

std::vector<Row> Rows(const Bench& bench, const QString& name) {
    const QStringList lines = platform::ReadLines(bench.Folder.Path(name));
    std::vector<Row> rows;
    for (const QString& line : lines.mid(lines.indexOf("") + 3)) {
        Row& row = rows.emplace_back();
        for (const QString& field : line.split(u' ', Qt::SkipEmptyParts)) row.push_back(field.toDouble());
    }
    return rows;
}

void DownloadFirst(Bench& bench, RecordingKind kind, CountsMode mode) {
    ListJobs(bench.Work);
    ListBursts(bench.Work);
    bench.Choices.Counts = mode;
    Download(bench.Work, kind, 1);
}

TEST(Download, AJobHoldsTheToolsCountsAndTheWellsConditions) {
    for (const Algorithm method : {Algorithm::Coefficients, Algorithm::VornCal}) {
        Bench bench(method == Algorithm::VornCal ? SectorEraseModel : PageEraseModel);
        bench.Choices.Method = method;
        DownloadFirst(bench, RecordingKind::Job, CountsMode::Both);
        EXPECT_EQ(bench.Work.LastDataFile, bench.Folder.Path("SIM1042_Job_1_Counts.rec"));
        EXPECT_TRUE(bench.Folder.Read("SIM1042_Job_1.rec").startsWith("Start of job:  2005/06/19 12:00:00"));

        const auto records = simulator::ExampleJob();
        const auto counts = Rows(bench, "SIM1042_Job_1_Counts.rec");
        const auto values = Rows(bench, "SIM1042_Job_1.rec");
        ASSERT_EQ(counts.size(), records.size());
        ASSERT_EQ(values.size(), records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const auto hours = testing::DoubleNear(records[i].Seconds / 3600.0, 1e-5);
            const well::Conditions truth = well::AtTime(records[i].Seconds);
            ASSERT_THAT(counts[i], ElementsAre(hours, records[i].RawPressure, records[i].RawTemperature));
            ASSERT_THAT(values[i], ElementsAre(hours, testing::DoubleNear(truth.Pressure, 2),
                                               testing::DoubleNear(truth.Temperature, 0.1)));
        }
    }
}

TEST(Download, ABurstGivesTheWellsPressureOnEveryFirmware) {
    for (const int day : {37963, 37964, 38239, 38468}) {
        Bench bench(OtherModel, day);
        DownloadFirst(bench, RecordingKind::Burst, CountsMode::Real);
        const auto rows = Rows(bench, "SIM1042_Burst_1.rec");
        ASSERT_EQ(rows.size(), simulator::SamplesInPages(simulator::ShortBurstPages));
        EXPECT_NEAR(rows[0][1], well::AtTime(well::ShotSeconds).Pressure, 5) << day;
    }
}

TEST(Download, EndsAtTheNextJobAndAtTheEndOfTheArea) {
    Bench bench;
    const QByteArray twoPages = EncodeJob(simulator::ExampleJob(255));
    bench.Tool.Memory().Set(4092, twoPages + twoPages);
    bench.Tool.Memory().Set(7680, EncodeBurst(simulator::ExampleBurst(38600, 512), 38600));
    bench.Work.JobList = {{1, 256, 4092}, {2, 256, 4094}};
    bench.Work.BurstList = {{1, 262144, 7680}};
    bench.Choices.Counts = CountsMode::Counts;
    for (const int number : {0, 1, 2, 3}) Download(bench.Work, RecordingKind::Job, number);
    Download(bench.Work, RecordingKind::Burst, 1);
    EXPECT_EQ(bench.ProposedNames.size(), 3);
    EXPECT_EQ(Rows(bench, "SIM1042_Job_1_Counts.rec").size(), 255);
    EXPECT_EQ(Rows(bench, "SIM1042_Job_2_Counts.rec").size(), 255);
    EXPECT_EQ(bench.Folder.Read("SIM1042_Burst_1_Counts.rec").count('\n'), 6 + 262138);
}

TEST(Download, SurvivesFourBadRepliesToAPageButNotFive) {
    Bench bench;
    DownloadFirst(bench, RecordingKind::Job, CountsMode::Counts);
    const QByteArray sound = bench.Folder.Read("SIM1042_Job_1_Counts.rec");
    bench.Folder.Write("SIM1042_Job_1_Counts.rec", "old");

    bench.Tool.AddFault({.On = Command::ReadPage, .Page = 12, .Times = 9, .Damage = true});
    DownloadFirst(bench, RecordingKind::Job, CountsMode::Both);
    EXPECT_THAT(bench.Messages, ElementsAre("Error reading data, procedure stopped"));
    EXPECT_EQ(bench.Folder.Read("SIM1042_Job_1_Counts.rec"), "old");
    EXPECT_EQ(Rows(bench, "SIM1042_Job_1.rec").size(), 255);

    DownloadFirst(bench, RecordingKind::Job, CountsMode::Counts);
    EXPECT_EQ(bench.Folder.Read("SIM1042_Job_1_Counts.rec"), sound);
}

TEST(Download, AFailedSecondLookAtAnErasedPageDoesNotEndTheBurst) {
    Bench bench;
    bench.Tool.AddFault({.Page = 4096 + simulator::ShortBurstPages, .After = 1, .Unplug = true});
    DownloadFirst(bench, RecordingKind::Burst, CountsMode::Counts);
    EXPECT_THAT(bench.Messages, ElementsAre("Error reading data, procedure stopped"));
    EXPECT_FALSE(QFile::exists(bench.Work.LastDataFile));
}

TEST(Download, ValuesNeedACalibrationAndCountsDoNot) {
    Bench bench;
    bench.Tool.Memory().Erase(1, 8);
    EXPECT_THAT([&] { DownloadFirst(bench, RecordingKind::Job, CountsMode::Both); }, FailsWith("No cal file on tool."));
    EXPECT_THAT(bench.ProposedNames, IsEmpty());
    DownloadFirst(bench, RecordingKind::Job, CountsMode::Counts);
    EXPECT_TRUE(QFile::exists(bench.Work.LastDataFile));
}

TEST(Download, CancellingAsksNoMoreAndTheNameStaysInItsFolder) {
    Bench bench;
    bench.CancelsFiles = true;
    bench.Choices.Info.SerialNumber = "../../x";
    DownloadFirst(bench, RecordingKind::Job, CountsMode::Both);
    ASSERT_EQ(bench.ProposedNames.size(), 1);
    EXPECT_FALSE(bench.ProposedNames[0].contains(u'/'));
    EXPECT_EQ(bench.Work.LastDataFile, "");
}

TEST(Download, AnEntryThatIsNoLongerInTheToolWritesNothing) {
    Bench bench;
    ListJobs(bench.Work);
    bench.Tool.Memory().Erase(10);
    Download(bench.Work, RecordingKind::Job, 1);
    EXPECT_THAT(bench.Messages, ElementsAre("Error reading data, procedure stopped"));
    EXPECT_THAT(bench.ProposedNames, IsEmpty());
}

TEST(Download, RandomMemoryGivesRowsOfSeparateNumbers) {
    Bench bench(PageEraseModel, 38000);
    std::minstd_rand random;
    QByteArray junk(4 * ToolPageSize, 0);
    for (char& byte : junk) byte = random() % 3 == 0 ? static_cast<char>(random()) : '\0';
    bench.Tool.Memory().Set(11, junk);
    bench.Tool.Memory().Set(4096, "\x38\1\2\3\xFE" + junk);
    DownloadFirst(bench, RecordingKind::Job, CountsMode::Real);
    DownloadFirst(bench, RecordingKind::Burst, CountsMode::Real);
    EXPECT_THAT(Rows(bench, "SIM1042_Job_1.rec"), testing::Each(testing::SizeIs(3)));
    EXPECT_THAT(Rows(bench, "SIM1042_Burst_1.rec"), testing::Each(testing::SizeIs(2)));
}

}  // namespace
}  // namespace quova
