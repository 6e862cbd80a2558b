#include <gmock/gmock.h>

#include <QImage>

#include "graph/report/ReportSettings.h"
#include "graph/report/SetupFile.h"
#include "graph/report/ToolInfoFile.h"
#include "graph/report/WellInfoFile.h"
#include "platform/text/TextFile.h"
#include "tests/graph/report/ChangedOptions.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using platform::ReadLines;
using platform::WriteLines;
using support::ChangedOptions;
using testing::ElementsAre;

class ReportFiles : public testing::Test {
protected:
    QString WriteLogo() const {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(folder.Path("logo.bmp"));
        return folder.Path("logo.bmp");
    }

    support::TempFolder folder;
    const QString path = folder.Path("file");
};

TEST_F(ReportFiles, SettingsComeBackAndAShorterMemoEndsWhereItShould) {
    platform::IniFile file(path);
    ReportOptions written = ChangedOptions(KeptIn::Setup);
    written.MemoHeader = QStringList{"1", "2", "3", "4", "5"};
    WriteReportSettings(file, written);
    written.MemoHeader = QStringList{"", "second"};
    WriteReportSettings(file, written);
    file.Save();

    ReportOptions read;
    ReadReportSettings(platform::IniFile(path), read);
    EXPECT_EQ(read, written);
    EXPECT_THAT(ReadLines(path),
                testing::IsSupersetOf({"[ReportMain]", "MemoHeader2=XXXXXXXXX", "LogoFileStr=", "[ReportWellInfo]",
                                       "CheckBoxtDrillingRig=FALSE", "SpinEditMarginL=11"}));
    EXPECT_EQ(ReadLines(path).filter("=").size() - ReadLines(path).filter("Memo").size(), 89);
}

TEST_F(ReportFiles, UnusableSettingsTakeTheirDefaults) {
    WriteLines(path, {"[ReportMain]", "SpinEditDecimal=many", "SpinEditMarginT=26", "SpinEditMarginB=25",
                      "CheckBoxCover=true", "LogoFileStr=" + WriteLogo()});
    ReportOptions read;
    ReadReportSettings(platform::IniFile(path), read);
    EXPECT_EQ(read.SpinEditDecimal, 2);
    EXPECT_EQ(read.SpinEditMarginT, 3);
    EXPECT_EQ(read.SpinEditMarginB, 25);
    EXPECT_FALSE(read.CheckBoxCover);
    EXPECT_EQ(read.ImageLoadPic.Size(), QSize(4, 2));
}

TEST_F(ReportFiles, SetupFileHasItsLinesInOrder) {
    ReportOptions options;
    options.MemoHeader = QStringList{"top"};
    options.CheckBoxJobLog = options.CheckBoxKBCF = options.CheckBoxNumSamples = options.CheckBoxSN =
        options.CheckBoxMidPerfs = false;
    WritePrintoutSetup(path, options);
    const auto on = [](int count) { return QByteArray("TRUE|").repeated(count); };
    QByteArray expected = "-report-|" + on(2) + "Pressure Test Report|" + on(8) +
                          "top|TRUE||TRUE|TRUE|FALSE|TRUE|2|30|TRUE|Arial|3|8|10|9|TRUE|"
                          "-company-|TRUE|company name|TRUE|engineer|TRUE|(555) 555-0100|TRUE|(555) "
                          "555-0101|TRUE|street|town|country|TRUE|name@example.com|TRUE|service company|"
                          "-wellinfo-|" +
                          on(8) + "FALSE|" + on(3) + "-toolinfo-|" + on(13) + "FALSE|" + on(2) + "-testinfo-|" + on(8) +
                          "FALSE|" + on(8) + "-gradient-|" + on(3) + "FALSE|TRUE|";
    EXPECT_EQ(folder.Read("file"), expected.replace("|", "\r\n"));
}

TEST_F(ReportFiles, SetupComesBackEvenIfItsTextsLookLikeFlagsOrHoldLineBreaks) {
    ReportOptions written = ChangedOptions(KeptIn::Setup);
    written.MemoHeader = QStringList{"True", "", "false"};
    written.EditEngineer = "two\nlines";
    WritePrintoutSetup(path, written);

    ReportOptions read;
    read.MemoHeader = read.MemoAddress = QStringList{"old"};
    ReadPrintoutSetup(path, read);
    written.MemoHeader = QStringList{"True ", "", "false "};
    written.EditEngineer = "two lines";
    EXPECT_EQ(read, written);
}

TEST_F(ReportFiles, SetupMayLackTheSerialNumberFlagOrWholeSections) {
    ReportOptions expected = ChangedOptions(KeptIn::Setup);
    WritePrintoutSetup(path, expected);
    QStringList lines = ReadLines(path);
    lines.removeAt(lines.indexOf("-company-") - 1);
    WriteLines(path, lines);
    ReportOptions read;
    ReadPrintoutSetup(path, read);
    expected.CheckBoxShowSN = true;
    EXPECT_EQ(read, expected);

    WriteLines(path, {"-gradient-", "true", "yes", "True", "TRUE", "TRUE", "-company-", "FALSE"});
    ReadPrintoutSetup(path, read = {});
    EXPECT_EQ(read, [] {
        ReportOptions options;
        options.CheckBoxGradInfo = false;
        return options;
    }());
}

TEST_F(ReportFiles, DamagedSetupKeepsWhatWasReadBeforeTheDamage) {
    WritePrintoutSetup(path, ChangedOptions(KeptIn::Setup));
    QStringList lines = ReadLines(path);
    lines[lines.indexOf("31") - 1] = "99";
    lines[lines.indexOf("31")] = "thirty";
    WriteLines(path, lines);
    ReportOptions read;
    EXPECT_THAT([&] { ReadPrintoutSetup(path, read); },
                testing::ThrowsMessage<platform::Error>(testing::StrEq("File is invalid")));
    EXPECT_FALSE(read.CheckBoxPoints);
    EXPECT_EQ(read.SpinEditDecimal, 10);
    EXPECT_TRUE(read.CheckBoxPrintColor);
}

TEST_F(ReportFiles, SetupLoadsItsLogoKeepsTheOldOneIfItIsGoneAndClearsItIfItIsDamaged) {
    ReportOptions read;
    const auto import = [&](const QString& logo) {
        ReportOptions written;
        written.LogoFileName = logo;
        WritePrintoutSetup(path, written);
        ReadPrintoutSetup(path, read);
        return !read.ImageLoadPic.IsNull();
    };
    EXPECT_TRUE(import(WriteLogo()));
    EXPECT_TRUE(import(folder.Path("gone.bmp")));
    EXPECT_FALSE(import(folder.Write("damaged.bmp", "BM")));
    EXPECT_EQ(read.LogoFileName, folder.Path("logo.bmp"));
}

TEST_F(ReportFiles, WellFileGivesBackEveryCellAndComment) {
    ReportOptions written = ChangedOptions(KeptIn::WellFile);
    written.StringGridItems = {{{"Perf:", "1200", "To", "1250"},
                                {},
                                {"Plug:"},
                                {"", "5", "", "6"},
                                {"Screen", "", "To", "7"},
                                {"Casing:", "MD: 0", "To", "MD: 900"},
                                {"Liner:", "1:2", "", "3:4"}}};
    written.StringGridItems[18] = {"Tubing:", "", "To", "9"};
    written.StringGridItems2 = {{{"Shut-in Time:", "12:30:00"}, {"PBTD:"}, {"", "8"}, {"Choke", "1:2"}, {"Choke"}}};
    written.MemoComments = QStringList{"first", "", "-endcomments-", "last"};
    WriteWellInfo(path, written);

    const QStringList lines = ReadLines(path);
    EXPECT_THAT(lines.sliced(8, 4), ElementsAre("new EditGroundLevel", "-startitems1-", "Perf::1200:To:1250", ":::"));
    EXPECT_THAT(lines.sliced(29, 3), ElementsAre("-enditems1-", "-startitems2-", "Shut-in Time::12:30:00"));
    EXPECT_THAT(lines.sliced(49, 5),
                ElementsAre(":", "-enditems2-", "new EditTestType", "new EditTestDate", "new EditJobNum"));
    EXPECT_EQ(lines[59], "-startcomments-");

    ReportOptions read;
    ReadWellInfo(path, read);
    written.MemoComments[2] += u' ';
    EXPECT_EQ(read.StringGridItems, written.StringGridItems);
    EXPECT_EQ(read.StringGridItems2, written.StringGridItems2);
    EXPECT_EQ(read, written);
}

TEST_F(ReportFiles, WellFileMayHaveTooManyRowsOrBeCutOff) {
    WriteLines(path, QStringList(9, "text") << "-startitems1-" << QStringList(25, "Perf") << "-enditems1-"
                                            << "-startitems2-"
                                            << "PBTD::5"
                                            << "PBTD::12");
    ReportOptions read;
    read.StringGridItems2[1] = {"Oil Level:", "3"};
    read.MemoComments = QStringList{"old"};
    ReadWellInfo(path, read);
    EXPECT_THAT(read.StringGridItems[18], ElementsAre("Perf", "", "", ""));
    EXPECT_EQ(read.StringGridItems2[0][1], "5");
    EXPECT_EQ(read.StringGridItems2[1][1], "3");
    EXPECT_THAT(read.MemoComments, testing::IsEmpty());
}

TEST_F(ReportFiles, ToolFileIsReadAndWrittenInOneOrder) {
    const QStringList lines =
        QString("type|SN 7|10000|150||||||2024-01-02|0|1|None|None|None|-program-|1 s:2 h|5 s:01:30").split(u'|')
        << QStringList(14, ":") << QString("-endprogram-|offset|depth|build|mpp|final|title|pa|pr|ta|tr").split(u'|');
    WriteLines(path, lines);
    CurveStore store;
    support::AddGauge(store, {{1, 2}});
    support::AddGauge(store, {{1, 2}, {3, 4}});
    ReadToolInfo(path, store, 1);

    const TCorrespond& tool = store.CorrespondList[1];
    EXPECT_THAT((std::array{tool.ToolType, tool.PressureRating, tool.TempRating, tool.ToolOffset, tool.ToolDepth,
                            tool.BuildUp, tool.MPP, tool.FinalGradient, tool.GradientTitle, tool.PAccuracy,
                            tool.PResolution, tool.TAccuracy, tool.TResolution}),
                ElementsAre("type", "10000", "150", "offset", "depth", "build", "mpp", "final", "title", "pa", "pr",
                            "ta", "tr"));
    EXPECT_EQ(tool.Program[2][2], "01:30");
    EXPECT_EQ(tool.Program[3][1], "");
    EXPECT_EQ(store.Curves[1].SerialNumber, "123");
    EXPECT_EQ(store.Curves[3].SerialNumber, "SN 7");
    EXPECT_EQ(store.Curves[2].CalDate, "2024-01-02");

    WriteToolInfo(folder.Path("copy"), store, 1);
    EXPECT_EQ(ReadLines(folder.Path("copy")), lines);
    WriteToolInfo(folder.Path("none"), store, 2);
    EXPECT_FALSE(QFile::exists(folder.Path("none")));
}

TEST_F(ReportFiles, ASampleRateMayHoldColons) {
    CurveStore store;
    support::AddGauge(store, {{1, 2}});
    ProgramTable& program = store.CorrespondList[0].Program;
    program[1][2] = "00:00:05";
    program[2][2] = "01:30";
    WriteToolInfo(path, store, 0);
    program = {};
    ReadToolInfo(path, store, 0);
    EXPECT_THAT((std::array{program[1][2], program[2][2]}), ElementsAre("00:00:05", "01:30"));
}

TEST_F(ReportFiles, ShortToolFilesLeaveTheRestAlone) {
    struct Case {
        const char* AfterHead;
        const char* Expected;
    };
    for (const Case& test : {Case{"-program-|a:b|-endprogram-|offset", "a b old offset"},
                             Case{"-program-|a:b|c:d", "a b d old"}, Case{"-program-|b|-endprogram-", " b old old"},
                             Case{"other|skipped|offset", "1 sec 32 seconds old offset"}}) {
        CurveStore store;
        support::AddGauge(store, {{1, 2}});
        TCorrespond& tool = store.CorrespondList[0];
        tool.ToolOffset = tool.Program[2][2] = "old";
        WriteLines(path, QStringList(15, "head") << QString(test.AfterHead).split(u'|'));
        ReadToolInfo(path, store, 0);
        EXPECT_EQ((QStringList{tool.Program[1][1], tool.Program[2][1], tool.Program[2][2], tool.ToolOffset}.join(u' ')),
                  test.Expected);
    }
}

}  // namespace
}  // namespace graph
