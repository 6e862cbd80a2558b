#include <gmock/gmock.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Grid.h"
#include "simulator/Sensor.h"
#include "simulator/Simulator.h"
#include "tests/support/Files.h"
#include "tests/support/Widgets.h"
#include "tests/tool/QuickTiming.h"
#include "tool/window/MainForm.h"

namespace quova {
namespace {

using namespace support;
using platform::StringGrid;
using simulator::Command;
using testing::HasSubstr;

class MainFormTest : public testing::Test {
protected:
    MainFormTest() { window.show(); }

    void Connect(const simulator::Identity& identity = {}) {
        tool.emplace(folder.Path(), identity);
        Press("ButtonConnect");
    }
    void Press(const char* name) { Click(window, name); }
    QString Text(const char* name) { return TextOf(window, name); }
    simulator::Simulator& Tool() { return tool.value(); }  // NOLINT(bugprone-unchecked-optional-access)
    StringGrid& Steps() { return Find<StringGrid>(window, "StringGridProgramCollar"); }
    static void ClickCell(StringGrid& grid, int column, int row) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row, column)).center());
    }
    void ExpectIdle(bool connected) {
        EXPECT_TRUE(IsEnabled(window, "ButtonConnect"));
        EXPECT_EQ(IsEnabled(window, "ButtonDownload"), connected);
        EXPECT_EQ(IsEnabled(window, "ButtonSaveConfig"), connected);
        EXPECT_EQ(Text("LabelStatus"), "");
        EXPECT_TRUE(Find(window, "GaugeStatusBar").isHidden());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    /// Runs once, inside a wait that follows the tool's receiving this command for this page.
    void When(Command command, int page, const std::function<void()>& action) {
        Tool().ClearRequests();
        auto* poll = new QTimer(&window);
        poll->callOnTimeout([=, this] {
            if (std::ranges::count(Tool().Requests(), simulator::Request{command, page}) == 0) return;
            poll->stop();
            action();
        });
        poll->start(0);
    }

    TempFolder folder;
    std::optional<PromptTool> tool;
    DialogScript dialogs;
    TForm1 window{QuickTiming(), CommaLocale()};
};

TEST_F(MainFormTest, ConnectShowsTheToolAndItsContents) {
    EXPECT_EQ(window.windowTitle(), " Quova 1.55");
    ExpectIdle(false);
    Connect();
    ExpectIdle(true);
    EXPECT_EQ(window.windowTitle(), " Quova 1.55  (SN: SIM1042)");
    EXPECT_EQ(Text("EditDeviceID") + ' ' + Text("EditModelID") + ' ' + Text("EditFirmware"), "7 1 05.09.2005");
    EXPECT_EQ(Find<StringGrid>(window, "StringGridJobs").Cell(1, 0), "4608");
    EXPECT_EQ(Find<StringGrid>(window, "StringGridJobB").Cell(1, 0), "262140");
    EXPECT_EQ(Steps().Cell(2, 0), "1,75");

    Tool().ClearRequests();
    Press("CheckBoxQuickConnect");
    Press("ButtonConnect");
    EXPECT_EQ(Tool().Requests().size(), 2);
}

TEST_F(MainFormTest, AFailedConnectLeavesOnlyConnect) {
    const auto identity = [&] { return Text("EditDeviceID") + ' ' + Text("EditModelID") + ' ' + Text("EditFirmware"); };
    Connect();
    ASSERT_TRUE(QFile::link("nowhere", "COM32"));
    SetText(window, "SpinEditCom", "32");
    dialogs.Message("com32 is not available, try another port");
    Press("ButtonConnect");
    ExpectIdle(false);
    EXPECT_EQ(identity(), "None None None");

    SetText(window, "SpinEditCom", "1");
    Press("ButtonConnect");
    ExpectIdle(true);
    Tool().AddFault({.On = Command::Identify, .LoseAcknowledge = true});
    dialogs.Message("No response from tool");
    Press("ButtonConnect");
    ExpectIdle(false);
    EXPECT_EQ(identity(), "None None 30.12.1899");
}

TEST_F(MainFormTest, TheFirmwareDecidesWhatTheSetupOffers) {
    auto& lengths = Find<QComboBox>(window, "ComboBoxBurstLength");
    for (const auto& [day, steps, longest, second] :
         {std::tuple(38480, false, 1128, 0), std::tuple(38517, true, 1128, 0), std::tuple(38518, true, 4515, 1)}) {
        Connect({.FirmwareDay = day});
        EXPECT_EQ(Steps().isEnabled(), steps);
        EXPECT_EQ(Find<QSpinBox>(window, "SpinEditWindowLength").maximum(), longest);
        lengths.setCurrentIndex(6);
        EXPECT_EQ(lengths.currentIndex(), 4);
        lengths.setCurrentIndex(1);
        EXPECT_EQ(lengths.currentIndex(), second);
        EXPECT_EQ(lengths.itemText(1).isEmpty(), second == 0);
    }
}

TEST_F(MainFormTest, ASetupIsEditedSavedAndReadBack) {
    Connect();
    Find<QTabWidget>(window, "PageControl1").setCurrentIndex(1);
    Press("ButtonDefaults");
    EXPECT_EQ(Steps().Cell(1, 0) + Steps().Cell(2, 0) + Steps().Cell(3, 0), "5");
    QTest::keyClick(&Find(window, "SpinEditWindowLength"), Qt::Key_Up);
    EXPECT_EQ(Text("SpinEditWindowLength"), "213");
    const auto gridLeft = [&] {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return Steps().mapTo(&window, QPoint()).x();
    };
    const int windowModeLeft = gridLeft();
    Press("RadioButtonLevel");
    EXPECT_EQ(Text("LabelLevel"), "Pressure Level:");
    EXPECT_EQ(gridLeft(), windowModeLeft);
    EXPECT_FALSE(Find(window, "SpinEditWindowLength").isVisible());
    SetText(window, "ComboBoxPUnits", "Bar");
    SetText(window, "SpinEditLevel", "200");

    ClickCell(Steps(), 1, 0);
    SetText(window, "ItemComboBox", "On");
    EXPECT_EQ(Steps().Cell(3, 0), "n/a");
    SetText(window, "ItemComboBox", "Off");
    ClickCell(Steps(), 2, 0);
    QTest::keyClicks(&Steps(), "3");
    Press("ButtonProgram");

    EXPECT_EQ(Tool().Memory().Read(9).sliced(512, 8).toHex(), "00002a3000000001");
    EXPECT_EQ(Steps().Cell(2, 0), "3,00");
    EXPECT_EQ(Find<QSpinBox>(window, "SpinEditLevel").text(), "200 Bar");
    EXPECT_EQ(Text("SpinEditWindowLength"), "213");

    Tool().Memory().Erase(9);
    Press("ButtonReadProgram");
    EXPECT_EQ(Find<platform::RadioGroup>(window, "RadioGroupTrigger").ItemIndex(), -1);
    EXPECT_EQ(Text("LabelLevel"), "Pressure Change:");
    EXPECT_EQ(Text("ComboBoxBurstLength") + Steps().Cell(2, 0), "");
}

TEST_F(MainFormTest, ChangingThePressureUnitKeepsThePressureOfTheLevel) {
    Connect();
    auto& level = Find<QSpinBox>(window, "SpinEditLevel");
    const int psi = level.value();
    ASSERT_GT(psi, 100);
    for (const auto& [unit, shown, lowest, highest] :
         {std::tuple("kPa", qRound(psi * 6.89476), 7, 451848), std::tuple("MPa", qRound(psi * 0.00689476), 1, 451),
          std::tuple("kg/cm2", qRound(psi * 0.070309), 1, 4607), std::tuple("psi", psi, 1, 65535)}) {
        SetText(window, "ComboBoxPUnits", unit);
        EXPECT_EQ(level.text(), QString::number(shown) + ' ' + unit);
        EXPECT_EQ(level.minimum(), lowest);
        EXPECT_EQ(level.maximum(), highest);
    }

    // What is saved in one unit reads back as the same pressure in another.
    SetText(window, "ComboBoxPUnits", "kPa");
    Press("ButtonProgram");
    SetText(window, "ComboBoxPUnits", "psi");
    Press("ButtonReadProgram");
    EXPECT_NEAR(level.value(), psi, 1);
    SetText(window, "ComboBoxPUnits", "Bar");
    SetText(window, "SpinEditLevel", "20");
    SetText(window, "ComboBoxPUnits", "psi");
    EXPECT_EQ(level.value(), qRound(20 / 0.0689476));
}

TEST_F(MainFormTest, ADoubleClickDownloadsWithTheStartThatIsEntered) {
    Connect();
    SetText(window, "EditClient", "Two\nlines");
    dialogs.File(folder.Path("job")).Expect("GetDateTimeForm", [](QDialog& dialog) {
        Find<QDateEdit>(dialog, "DatePicker1").setDate({2021, 3, 28});
        Find<QTimeEdit>(dialog, "TimePicker1").setTime({2, 30, 5});
        Click(dialog, "GetDateTimeButton1");
    });
    auto& jobs = Find<StringGrid>(window, "StringGridJobs");
    ClickCell(jobs, 0, 0);
    QTest::mouseDClick(jobs.viewport(), Qt::LeftButton, {}, {5, 5});
    const std::string file = folder.Read("job.rec").toStdString();
    EXPECT_THAT(file, testing::StartsWith("Start of job:  2021.03.28 02:30:05"));
    EXPECT_THAT(file, HasSubstr("Client:        Two lines\r\n"));
    ExpectIdle(true);
}

TEST_F(MainFormTest, AWriteErrorIsShownAndGivesTheControlsBack) {
    Connect();
    QDir().mkdir("stick");
    dialogs.File(folder.Path("stick/burst.rec"))
        .Expect("GetDateTimeForm",
                [](QDialog& dialog) {
                    QDir().rmdir("stick");
                    dialog.accept();
                })
        .Message("Unable to write to");
    Press("ButtonBurstDownload");
    ExpectIdle(true);
}

TEST_F(MainFormTest, SamplesAreShownInTheChosenUnits) {
    Connect();
    SetText(window, "ComboBoxPUnits", "Bar");
    SetText(window, "ComboBoxTUnits", "DegF");
    Press("ButtonGetSample");
    EXPECT_EQ(Text("EditPressReal") + Text("LabelPUnits1"), "1,01Bar");
    EXPECT_EQ(Text("EditTempReal") + Text("LabelTUnits1"), "64,40DegF");
    EXPECT_NEAR(Text("EditPressBReal").replace(',', '.').toDouble(), 1, 0.1);

    Tool().Memory().Erase(1, 8);
    Press("ButtonGetSample");
    EXPECT_EQ(Text("EditPressReal") + Text("EditTempReal") + Text("EditPressBReal"), "No CalsNo CalsNo Cals");
    EXPECT_EQ(Text("EditPress1").toInt(), simulator::SensorCounts(simulator::well::Surface).Pressure);

    Tool().AddFault({.On = Command::Sample, .Damage = true});
    dialogs.Message("No sample received");
    Press("ButtonGetSample");
    Tool().AddFault({.On = Command::BurstSample, .Damage = true});
    dialogs.Message("No sample recieved");
    Press("ButtonGetSample");
}

TEST_F(MainFormTest, EraseAsksFirst) {
    Connect();
    Tool().ClearRequests();
    dialogs.Choice("All jobs and bursts will be deleted, continue?", "No")
        .Expect("FormMessageDlgBox", [](QDialog& dialog) {
            // A hasty Enter keeps the jobs.
            EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "ButtonNo"));
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
        });
    Press("ButtonEraseJobs");
    Press("ButtonEraseJobs");
    EXPECT_THAT(Tool().Requests(), testing::IsEmpty());
    dialogs.Choice("continue?", "Yes").Message("Erase successful");
    Press("ButtonEraseJobs");
    EXPECT_EQ(Find<StringGrid>(window, "StringGridJobs").Cell(0, 0), "");
    EXPECT_EQ(Find<StringGrid>(window, "StringGridJobB").Cell(0, 0), "");
}

TEST_F(MainFormTest, TheConfigPageReportsInItsPane) {
    Connect();
    dialogs.File(folder.Path("a.dat"))
        .Message("Cal file saved.")
        .File(folder.Path("a.dat"))
        .File(folder.Write("b.dat", "x"));
    Press("ButtonGetCal");
    Press("ButtonSaveCal");
    Press("ButtonSaveCal");
    EXPECT_THAT(
        Text("RichEdit1").toStdString(),
        testing::MatchesRegex("Saving .*a.dat to tool( \\.)+\nCals saved\nSaving .*b.dat to tool\nCals not saved"));

    SetText(window, "SpinEditPage", "8191");
    Press("ButtonReadPage");
    EXPECT_EQ(Text("RichEdit1"), QString(2048, 'F'));
    Tool().Unplug();
    Press("ButtonReadPage");
    EXPECT_EQ(Text("RichEdit1"), "Read failed");
    dialogs.Message("Communications error - is battery good?");
    Press("ButtonSaveData");
    ExpectIdle(true);
}

TEST_F(MainFormTest, TheKeyChordShowsTheConfigurationPanel) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
    for (const bool hidden : {true, false, true}) {
        EXPECT_EQ(Find(window, "PanelConfig").isHidden(), hidden);
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    }
}

TEST_F(MainFormTest, SaveConfigShowsTheDefaultsThatItFillsIn) {
    Connect();
    for (const char* edit : {"EditNewSN", "EditBurstGain", "EditBurstOffset"}) SetText(window, edit, "");
    Tool().AddFault({.On = Command::ErasePage, .Page = 0, .Times = 2, .KeepMemory = true});
    dialogs.Message("Could not erase Block");
    Press("ButtonSaveConfig");
    EXPECT_EQ(Text("EditNewSN") + ' ' + Text("EditBurstGain") + ' ' + Text("EditBurstOffset"),
              "SN 544.10413812003 -7756280.7310536");
    ExpectIdle(true);
}

TEST_F(MainFormTest, ClosingWaitsForAWrite) {
    Connect({.Model = SectorEraseModel});
    const QByteArray others = Tool().Memory().Read(1, 63);
    SetText(window, "EditNewSN", "NEW");
    When(Command::EraseSector, 0, [&] {
        EXPECT_FALSE(IsEnabled(window, "ButtonSaveConfig"));
        EXPECT_FALSE(window.close());
    });
    Press("ButtonSaveConfig");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Tool().Memory().Read(1, 63), others);
    EXPECT_EQ(folder.Read("Quova1.cfg"), "1\r\nFALSE\r\nNEW\r\n\r\n\r\n\r\n0\r\n0\r\n1\r\n");
}

TEST_F(MainFormTest, ClosingAbandonsAReadAndLeavesNothingBehind) {
    Connect();
    EXPECT_TRUE(QFile::exists("new.dat"));
    dialogs.File(folder.Write("old.bin", "old"));
    When(Command::ReadPage, 20, [&] { window.close(); });
    Press("ButtonSaveData");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(folder.Read("old.bin"), "old");
    EXPECT_THAT(QDir().entryList(QDir::Files | QDir::NoSymLinks),
                testing::UnorderedElementsAre("old.bin", "Quova1.cfg"));
}

TEST_F(MainFormTest, TheNextStartHasTheSameChoices) {
    Connect();
    SetText(window, "EditLocation", "North");
    SetText(window, "ComboBoxPUnits", "MPa");
    Press("RadioButtonBoth");
    window.close();
    const TForm1 next(QuickTiming());
    EXPECT_EQ(TextOf(next, "EditLocation") + TextOf(next, "LabelPUnits2") + TextOf(next, "EditSerial"), "NorthMPa");
    EXPECT_EQ(Find<platform::RadioGroup>(next, "RadioGroupCounts").ItemIndex(), 2);
}

TEST_F(MainFormTest, OpenGraphWorksWithoutAToolAndComesBack) {
    folder.Write("Graph", "cannot be started");
    dialogs.Message("Graph program not found");
    Press("ButtonGraph");
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsEnabled(window, "ButtonGraph"); }, 60000));
}

TEST_F(MainFormTest, RandomMemoryLeavesTheWindowWorking) {
    Connect();
    QByteArray junk(ToolPageSize, 0);
    for (int seed = 1; seed <= 6; ++seed) {
        for (int i = 0; i < ToolPageSize; ++i) junk[i] = static_cast<char>(qHash(i, seed));
        for (const int page : {0, 9, seed == 6 ? 1 : 10}) Tool().Memory().Set(page, junk);
        Press("ButtonConnect");
        Press("ButtonGetSample");
        ExpectIdle(true);
    }
}

}  // namespace
}  // namespace quova
