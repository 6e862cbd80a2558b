#include "simulator/Sensor.h"
#include "tests/tool/operations/Bench.h"
#include "tool/operations/Calibrate.h"
#include "tool/operations/Program.h"

namespace quova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ConfigFields NewConfig{"NEW", "1.5", "2", 8};

QByteArray NewTable() {
    return "Recalibrated: " + simulator::SensorCalTable();
}

bool SaveTable(Bench& bench, const QByteArray& table) {
    return SaveCal(bench.Work, bench.Folder.Write("table.dat", table), [] {});
}

TEST(Writing, EachAreaIsWrittenWithoutHarmToTheOthers) {
    for (const int model : {PageEraseModel, SectorEraseModel, OtherModel}) {
        Bench bench(model);
        simulator::Flash& memory = bench.Tool.Memory();
        memory.Set(63, "the last page of the sector");
        if (model == OtherModel) memory.Erase(1, 8);
        const QByteArray rest = memory.Read(10, 100);

        EXPECT_TRUE(SaveTable(bench, NewTable()));
        SaveSetupPage(bench.Work, {.LevelTimeout = 77, .Steps = {}}, 16);
        SaveConfigPage(bench.Work, NewConfig);

        GetCal(bench.Work, bench.Folder.Write("back.dat", "old"));
        EXPECT_EQ(bench.Folder.Read("back.dat"), NewTable());
        EXPECT_FALSE(QFile::exists(bench.Folder.Path("new.dat")));
        EXPECT_THAT(ReadSetupPage(bench.Work), testing::Optional(testing::Field(&quova::Setup::LevelTimeout, 77)));
        EXPECT_EQ(ReadConfigPage(bench.Work).SerialNumber, "NEW");
        EXPECT_EQ(memory.Read(10, 100), rest);
    }
}

TEST(Writing, ALostReplyToASectorEraseCostsNoOtherPage) {
    Bench bench(SectorEraseModel);
    const QByteArray others = bench.Tool.Memory().Read(1, 63);
    bench.Tool.AddFault({.On = Command::EraseSector, .LoseReply = true});
    SaveConfigPage(bench.Work, NewConfig);
    EXPECT_EQ(bench.Tool.Memory().Read(1, 63), others);

    // The setup's erase has no second try.
    const QByteArray before = bench.Tool.Memory().Read(0, 9);
    bench.Tool.AddFault({.On = Command::EraseSector, .LoseReply = true});
    EXPECT_THAT([&] { SaveSetupPage(bench.Work, {}, 16); }, FailsWith("Program save (erase) failed "));
    EXPECT_EQ(bench.Tool.Memory().Read(0, 9), before);
}

TEST(Writing, ASectorThatCannotBeCopiedIsNotErased) {
    Bench bench(SectorEraseModel);
    bench.Tool.AddFault({.On = Command::ReadPage, .Page = 40, .Times = Always, .LoseReply = true});
    EXPECT_THAT([&] { SaveConfigPage(bench.Work, NewConfig); }, FailsWith("Could not erase Block"));
    EXPECT_THAT(bench.Pages(Command::EraseSector), IsEmpty());
}

TEST(Writing, APageThatWasNotWrittenBackIsAFailure) {
    Bench bench(SectorEraseModel);
    const QByteArray setup = bench.Tool.Memory().Read(9);
    bench.Tool.AddFault({.On = Command::WritePage, .Page = 0, .Times = Always, .LoseCommand = true});
    EXPECT_THAT([&] { SaveTable(bench, NewTable()); }, FailsWith("Write Failed"));
    EXPECT_EQ(bench.Tool.Memory().Read(9), setup);
    EXPECT_TRUE(ReadCalFromTool(bench.Work));
}

TEST(Writing, FailuresHaveTheirMessages) {
    using Operation = void (*)(Bench&);
    const Operation config = [](Bench& bench) { SaveConfigPage(bench.Work, NewConfig); };
    const Operation setup = [](Bench& bench) { SaveSetupPage(bench.Work, {}, 16); };
    const Operation table = [](Bench& bench) { SaveTable(bench, NewTable()); };
    const Operation noFolder = [](Bench& bench) { GetCal(bench.Work, bench.Folder.Path("none/a.dat")); };
    const simulator::Fault stuck{.On = Command::ErasePage, .KeepMemory = true};
    const simulator::Fault write{.On = Command::WritePage, .Unplug = true};
    const simulator::Fault read{.On = Command::ReadPage, .Unplug = true};
    const std::tuple<Operation, simulator::Fault, const char*> cases[] = {
        {config, stuck, "Could not erase Block"},
        {config, write, "Write Failed"},
        {table, stuck, "Could not erase Cal Block"},
        {table, {.On = Command::ReadPage, .Page = 8, .Unplug = true}, "Could not erase Cal Block"},
        {table, write, "Write Failed"},
        {setup, read, "No burst cal on tool, save cal first."},
        {setup, write, "Program save failed"},
        {noFolder, read, "Error with Calibrations"},
        {noFolder, write, "Could not save cals"},
    };
    for (const auto& c : cases) {
        Bench bench;
        bench.Tool.AddFault(std::get<1>(c));
        EXPECT_THAT([&] { std::get<0>(c)(bench); }, FailsWith(std::get<2>(c)));
    }
}

TEST(Writing, ATableThatWouldNotReadBackNeverReachesTheTool) {
    Bench bench;
    const QByteArray sound = simulator::SensorCalTable();
    for (const QByteArray& table :
         {QByteArray(), QByteArray("no table"), QByteArray(sound + "\r\n"), QByteArray("\xFF\xFF" + sound),
          sound.rightJustified(8191), sound.rightJustified(9000)}) {
        EXPECT_FALSE(SaveTable(bench, table));
    }
    EXPECT_THAT(bench.Tool.Requests(), IsEmpty());
    EXPECT_TRUE(SaveTable(bench, sound.rightJustified(8190)));
}

TEST(Writing, AnUnreadableCalibrationLeavesAnOlderFileAlone) {
    Bench bench;
    bench.Tool.AddFault({.Page = 2, .Unplug = true});
    EXPECT_THROW(GetCal(bench.Work, bench.Folder.Write("a.dat", "old")), platform::Error);
    EXPECT_THAT(bench.Messages, ElementsAre("Could not read tool"));
    EXPECT_EQ(bench.Folder.Read("a.dat"), "old");
}

}  // namespace
}  // namespace quova
