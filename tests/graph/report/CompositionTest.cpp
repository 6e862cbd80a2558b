#include <gmock/gmock.h>

#include "graph/gradient/GradientGroups.h"
#include "graph/report/Composition.h"
#include "graph/report/PageLayout.h"
#include "tests/graph/report/Report.h"
#include "tests/support/Drawing.h"

namespace graph {
namespace {

using support::AddInfoPoint;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using O = ReportOptions;

QStringList Numbered(const QString& stem, int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i) texts << stem + QString::number(i);
    return texts;
}

class Composition : public testing::Test, public support::Report {
protected:
    /// Composes, and checks that no text leaves the paper or covers another.
    void Print() {
        pages.clear();
        for (const platform::Picture& page : Compose()) {
            const auto draw = [&](platform::Canvas& canvas) { page.Draw(canvas.Painter(), QRect({}, Paper.Size)); };
            pages.emplace_back(Paper.Size, draw, ImageScale);
            EXPECT_THAT(pages.back().Mishaps(), IsEmpty()) << "on page " << pages.size();
        }
    }

    QStringList AllWords() const {
        QStringList words;
        for (const support::Drawing& page : pages) words += page.Words();
        return words;
    }

    /// The numbers of the pages that have this text.
    std::vector<int> PagesWith(const QString& words) const {
        std::vector<int> numbers;
        for (int i = 0; i < std::ssize(pages); ++i) {
            if (pages[i].Words().contains(words)) numbers.push_back(i + 1);
        }
        return numbers;
    }

    /// The `count` texts from the first that reads `first`.
    QStringList From(const QString& first, int count) const {
        const QStringList words = AllWords();
        return words.contains(first) ? words.mid(words.indexOf(first), count) : QStringList();
    }

    /// How often each of the words occurs, in texts of any length.
    void ExpectEachOnce(const QStringList& expected) const {
        const QStringList words = AllWords().join(u' ').split(u' ');
        for (const QString& word : expected) EXPECT_EQ(words.count(word), 1) << word.toStdString();
    }

    bool IsMagenta(int page, QPoint point) const {
        return pages[page - 1].Image().pixelColor(point * ImageScale) == Qt::magenta;
    }

    static constexpr double ImageScale = 0.05;
    std::vector<support::Drawing> pages;
};

TEST_F(Composition, SectionsComeInOrderAndOnlyPageOneLacksHeaderAndFooter) {
    AddInfoPoint(Store, AddTool("A1"), 5, "Start");
    AddTool("B2");
    AddGradient(3);
    Options.MemoHeader = {"Acme Wireline", "", ""};
    Print();

    ASSERT_EQ(pages.size(), 9);
    EXPECT_THAT(PagesWith("Pressure Test Report"), ElementsAre(1, 2));
    EXPECT_THAT(PagesWith("Tool Information"), ElementsAre(3, 4));
    EXPECT_THAT(PagesWith("Pressure vs Depth"), ElementsAre(6));
    EXPECT_THAT(PagesWith("Complete Graph"), ElementsAre(7));
    EXPECT_THAT(PagesWith("Job Log: Complete Graph"), ElementsAre(8));
    EXPECT_THAT(PagesWith("Date / Time"), ElementsAre(9));
    EXPECT_THAT(PagesWith("Acme Wireline"), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(PagesWith("Tool Serial Number:B2"), ElementsAre(4, 6));
    EXPECT_THAT(PagesWith("Tool Serial Number:A1"), ElementsAre(2, 3, 5, 7, 8, 9));
    EXPECT_THAT(PagesWith("Page 9"), ElementsAre(9));
    EXPECT_THAT(PagesWith("Page 1"), IsEmpty());

    const double below = pages[1].RectOf("Page 2").top();
    Options.CheckBoxShowSN = false;
    Print();
    EXPECT_NEAR(pages[1].RectOf("Page 2").top(), below - PageLayout(Options, Paper).SmallLine, 0.5);

    Only({});
    Print();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(AllWords(), IsEmpty());
}

TEST_F(Composition, LayoutFollowsMarginsAndHeader) {
    const PageLayout plain(Options, Paper);
    EXPECT_EQ(QRect(plain.Left, plain.Top, plain.Width, plain.Height), QRect(495, 210, 4017, 6246));
    EXPECT_EQ(plain.HeaderHeight, 312);
    Options.MemoHeader = QStringList("") + Numbered("line", 7) + QStringList{"", ""};
    EXPECT_EQ(PageLayout(Options, Paper).HeaderHeight, 8 * plain.SmallLine + plain.SmallLine / 4);
    Options.CheckBoxHeader = false;
    EXPECT_EQ(PageLayout(Options, Paper).HeaderHeight, 312);

    // The descenders of the last header line keep clear of the rule, also when the lines are set smaller.
    Options.CheckBoxHeader = true;
    Only({&O::CheckBoxCover, &O::CheckBoxComments});
    for (const int lines : {8, 200}) {
        Options.MemoHeader = Numbered("gauging", lines);
        Print();
        const PageLayout layout(Options, Paper);
        const double rule = layout.BodyTop() - layout.SmallLine / 8 - 4;
        EXPECT_LT(pages[1].RectOf("gauging" + QString::number(lines)).bottom(), rule) << lines;
    }
}

TEST_F(Composition, CoverShowsTheLogoAlwaysAndTheHeaderOnlyWhenTicked) {
    Options.ImageLoadPic = {{20, 10}, [](QPainter& painter) { painter.fillRect(0, 0, 20, 10, Qt::magenta); }};
    Options.MemoAddress = {"Street", "", "Town", "Fourth"};
    Options.CheckBoxFax = false;
    Only({&O::CheckBoxCover, &O::CheckBoxComments});
    for (const bool ticked : {true, false}) {
        Options.CheckBoxLogo = ticked;
        Print();
        EXPECT_TRUE(IsMagenta(1, {1320, 480}) && IsMagenta(1, {3680, 1600}));
        EXPECT_FALSE(IsMagenta(1, {1200, 1000}));
        EXPECT_EQ(IsMagenta(2, {4400, 350}), ticked);
    }
    EXPECT_THAT(pages[0].Words(),
                testing::UnorderedElementsAre("Pressure Test Report", "company name", "Street", "Town",
                                              "(555) 555-0100", "name@example.com", "service company", "well name",
                                              "well location", "field / pool", "None"));
}

TEST_F(Composition, FootersNameAToolWhoseDataAreInTheReport) {
    // The curves of the first gauge were closed; its group stays, empty, so that the others keep their places.
    const int closed = AddTool("SIM1042");
    AddTool("40217");
    Store.CloseCurve(closed + 1);
    Store.CloseCurve(closed);
    ASSERT_EQ(Store.CorrespondList.size(), 2);
    Only({&O::CheckBoxTestInfo, &O::CheckBoxComments, &O::CheckBoxGraph, &O::CheckBoxPoints});
    Options.CheckBoxCover = true;
    Print();
    ASSERT_EQ(pages.size(), 5);
    EXPECT_THAT(PagesWith("Tool Serial Number:40217"), ElementsAre(2, 3, 4, 5));
    EXPECT_FALSE(AllWords().join(u' ').contains("SIM1042"));

    // A loaded gradient opened before the data lends the complete graph its unplotted first curve.
    Store.ResetAll();
    AddGradientGroup(Store, Gradient);
    AddTool("40217");
    Only({&O::CheckBoxTestInfo, &O::CheckBoxComments, &O::CheckBoxGraph});
    Print();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(PagesWith("Tool Serial Number:40217"), ElementsAre(2, 3));
}

TEST_F(Composition, ALoadedGradientIsNoTool) {
    AddTool("40217");
    AddGradient(3);
    Gradient.Gradient = Store.CorrespondList[0].Gradient;
    Gradient.Well.SerialNum = "40217";
    AddGradientGroup(Store, Gradient);
    Only({&O::CheckBoxTestInfo, &O::CheckBoxToolInfo, &O::CheckBoxGradient, &O::CheckBoxPoints});
    Print();

    EXPECT_THAT(From("Tool Serial Number:", 3),
                ElementsAre("Tool Serial Number:", "40217", "Tool Offset from End of Tool String:"));
    EXPECT_THAT(PagesWith("Tool Information"), ElementsAre(2));
    // Both gradients are ticked in the report's list; the user may untick either.
    EXPECT_EQ(PagesWith("Depth (wld)").size(), 2);
    EXPECT_EQ(AllWords().count("SN: 40217"), 1);
    EXPECT_EQ(Store.PrintCurves.size(), 2);
}

TEST_F(Composition, InformationRowsFollowTheirCheckBoxes) {
    for (const char* serial : {"A1", "B2", "C3"}) {
        AddTool(serial);
        Store.CorrespondList.back().MaxPressure = QString("max") + serial;
    }
    Only({&O::CheckBoxWellInfo, &O::CheckBoxTestInfo, &O::CheckBoxTestResults});
    Options.CheckBoxElevations = Options.CheckBoxKB = Options.CheckBoxCF = Options.CheckBoxKBCF = false;
    Options.StringGridItems[0] = {"Perf:", "10", "To", "20"};
    Options.StringGridItems[1][0] = " ";
    Options.StringGridItems[2][0] = "Plug:";
    Options.StringGridItems2[0] = {"PBTD:", "30"};
    Print();

    EXPECT_THAT(From("Elevations:", 10), ElementsAre("Elevations:", "Ground Level:", "ground level", "Perf:", "10",
                                                     "To", "20", "PBTD:", "30", "Test Information"));
    EXPECT_THAT(From("Test Results", 8),
                ElementsAre("Test Results", "Tool Serial Number:", "A1", "B2", "Maximum Pressure Reading:", "maxA1",
                            "maxB2", "Maximum Temperature Reading:"));
    EXPECT_NEAR(pages[0].RectOf("B2").top(), pages[0].RectOf("A1").top(), 3);
    EXPECT_GT(pages[0].RectOf("C3").top(), pages[0].RectOf("A1").bottom());
    EXPECT_NEAR(pages[0].RectOf("C3").left(), pages[0].RectOf("A1").left(), 10);
}

TEST_F(Composition, ToolPagesCoverTwoToolsAndTheirFilledSteps) {
    for (const char* serial : {"A1", "B2", "C3"}) AddTool(serial);
    ProgramTable& program = Store.CorrespondList[0].Program;
    program[0] = {"Step", "0", "1", " ", "3"};
    program[1] = {"Sample Rate", "1 sec", "", "hidden", "5 min"};
    Only({&O::CheckBoxToolInfo});
    Print();
    EXPECT_EQ(pages.size(), 2);
    EXPECT_THAT(From("Program Details", 10),
                ElementsAre("Program Details", "Step", "Sample Rate", "0", "1 sec", "32 seconds",
                            "Initial sample burst", "3", "5 min", "Start Time:"));
}

TEST_F(Composition, CommentsWrapAndContinue) {
    const QStringList lines = Numbered("line", 100);
    const QStringList words = Numbered("word", 200);
    Options.MemoComments = lines + QStringList{words.join(u' '), QString(300, u'x')};
    Only({&O::CheckBoxComments});
    Print();
    ExpectEachOnce(lines + words);
    EXPECT_EQ(AllWords().join("").count(u'x'), 300);
    EXPECT_THAT(PagesWith("Page 2"), ElementsAre(2));
}

TEST_F(Composition, GradientTables) {
    AddTool("A1");
    AddGradient(3).Points[1].PhaseChange = true;
    Store.CorrespondList[0].RKBOffset = 7;
    // The window has gone on to another gauge.
    Gradient.RKBOffset = 12;
    Gradient.Well.RKB = "12";
    Gradient.Decimals = 1;
    Gradient.Meters = true;
    Gradient.Well.Items2[0] = {"PBTD:", "900"};
    Only({&O::CheckBoxGradient});
    Print();

    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(From("Serial Num:", 2), ElementsAre("Serial Num:", "A1"));
    EXPECT_THAT(From("KB:", 2), ElementsAre("KB:", "7"));
    EXPECT_THAT(From("PBTD:", 2), ElementsAre("PBTD:", "900"));
    EXPECT_THAT(From("DegC/m", 14), ElementsAre("DegC/m", "1", "100.0", "107.0", "100.0", "1043.5", "21.3", "2",
                                                "Phase Change", "200.0", "1086.5", "0.4", "22.3", "0.0"));
    EXPECT_THAT(From("Perfs", 12), ElementsAre("Perfs", "Bottom Perf", "Top Perf", "Mid Perf", "Pressure", "Gradient",
                                               "Temperature", "Gradient", "1", "260.0", "210.0", "235.0"));

    Store.CorrespondList[0].Gradient.ExtraPoints.clear();
    Print();
    EXPECT_THAT(PagesWith("Top Perf"), IsEmpty());
}

TEST_F(Composition, ALongGradientContinuesUnderItsHeadingsAndTheChartMovesOn) {
    AddTool("A1");
    AddGradient(140);
    Only({&O::CheckBoxGradient});
    Print();
    EXPECT_THAT(PagesWith("Depth (wld)"), ElementsAre(1, 2));
    EXPECT_THAT(PagesWith("Depth (TVD)"), ElementsAre(3));
    for (int i = 1; i <= 140; ++i) EXPECT_EQ(AllWords().count(QString::number(1000 + 43 * i) + ".500"), 1) << i;
}

TEST_F(Composition, GraphsAreTurnedWhenTheirOrientationIsNotThePapers) {
    AddTool("A1");
    Only({&O::CheckBoxGraph});
    for (const bool landscapePaper : {false, true}) {
        if (landscapePaper) Paper.Size.transpose();
        for (const bool portrait : {false, true}) {
            Options.RadioButtonPortrait = portrait;
            Print();
            const QRectF title = pages[0].RectOf("Complete Graph");
            EXPECT_EQ(title.width() > title.height(), portrait != landscapePaper);
        }
    }
    Store.PrintCurves[0].Include = false;
    Print();
    EXPECT_THAT(AllWords(), IsEmpty());
}

TEST_F(Composition, JobLogListsThePointsOnItsGraph) {
    const int first = AddTool("A1");
    const int second = AddTool("B2");
    Store.Curves[second].Units = "kPa";
    Only({&O::CheckBoxJobLog});
    Print();
    EXPECT_THAT(AllWords(), IsEmpty());

    AddInfoPoint(Store, second, 60, "Late").Comments = "first\n  second";
    AddInfoPoint(Store, first + 1, 2, "Early").Comments = "OK";
    Print();
    EXPECT_THAT(AllWords(),
                ElementsAre("Job Log: Complete Graph", "Label", "Time", "Pressure", "Temperature", "Pressure",
                            "Comments", "psi", "DegC", "kPa", "Early", "03/15/2024 10:00:00", "1002.000", "2002.000",
                            "OK", "Late", "03/17/2024 20:00:00", "2060.000", "1060.000", "first", "second"));

    Store.InfoPoints[1].GradientPoint = true;
    Store.InfoPoints[1].Depth = 1500.25;
    Store.PrintCurves[0].Include = false;
    Store.ZoomEnd = 10;
    RememberCurve(Store, "First hours");
    Print();
    EXPECT_THAT(AllWords(), AllOf(IsSupersetOf({"Depth", "1500.250"}), Not(Contains("Late")), Not(Contains("kPa"))));
}

TEST_F(Composition, JobLogKeepsEntriesWholeUnlessLongerThanAPage) {
    const int curve = AddTool("A1");
    for (int i = 0; i < 30; ++i) {
        AddInfoPoint(Store, curve, i, "P" + QString::number(i)).Comments = "a\nb\nend" + QString::number(i);
    }
    const QStringList words = Numbered("word", 900);
    AddInfoPoint(Store, curve, 50, "Long").Comments = words.join(u' ');
    Only({&O::CheckBoxJobLog});
    for (const bool heading : {true, false}) {
        Store.PrintCurves[0].ShowHeading = heading;
        Print();
        ExpectEachOnce(words);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(PagesWith("P" + QString::number(i)), PagesWith("end" + QString::number(i)));
        EXPECT_EQ(PagesWith("Label").size(), pages.size());
        EXPECT_EQ(PagesWith("Job Log: Complete Graph   (continued)").size(), heading ? pages.size() - 1 : 0);
    }
}

TEST_F(Composition, ListingStepsThroughTheSamplesAndStopsAtNotes) {
    const int curve = AddTool("A1", 1000);
    AddInfoPoint(Store, curve + 1, 50, "Mark").Comments = "shut in";
    Store.Curves[curve + 1].Points[33].Value = NoValue;
    Store.TimeOrigin += 1;
    Options.SpinEditDecimal = 1;
    Only({&O::CheckBoxPoints});
    Print();
    EXPECT_THAT(From("03/17/2024 17:00:00", 10),
                ElementsAre("03/17/2024 17:00:00", "33.00000000", "1033.0", "03/18/2024 10:00:00", "50.00000000",
                            "1050.0", "2050.0", "Mark: shut in", "03/19/2024 19:00:00", "83.00000000"));
    EXPECT_THAT(AllWords().last(7), ElementsAre("974.00000000", "1974.0", "2974.0", "04/26/2024 23:00:00",
                                                "999.00000000", "1999.0", "2999.0"));
}

TEST_F(Composition, ListingBlocksThatDoNotFitBesideFollowAfter) {
    AddTool("A1", 100);
    AddTool("B2", 5);
    AddTool("C3", 5, 9);
    Options.SpinEditPoints = 1000;
    Only({&O::CheckBoxPoints});
    Print();
    EXPECT_THAT(PagesWith("SN: A1"), ElementsAre(1, 2));
    EXPECT_THAT(PagesWith("SN: B2"), ElementsAre(1, 2));
    EXPECT_THAT(PagesWith("SN: C3"), ElementsAre(3, 4));
    EXPECT_THAT(PagesWith("9004.00"), ElementsAre(4));
    for (int i = 5; i < 100; ++i) EXPECT_EQ(AllWords().count(QString::number(1000 + i) + ".00"), 1) << i;
}

TEST_F(Composition, NothingIsLostWhateverTheMarginsAndThePaper) {
    const int curve = AddTool("A1", 20, 8);
    AddInfoPoint(Store, curve, 3, "A label of unusual length, as someone may type").Comments = "note1 note2";
    Store.InfoPoints[0].GradientPoint = true;
    AddTool("B2", 20);
    // Deep enough for thousands separators in the chart's depth labels.
    AddGradient(12, false);
    Options.EditHeading = Numbered("heading", 8).join(u' ');
    Options.EditCompanyName = Gradient.Well.CustName = Numbered("name", 12).join(u' ');
    Options.StringGridItems.fill({"OpenHole:", "12345.678", "To", "23456.789"});
    Gradient.Well.Items = Options.StringGridItems;
    Options.SpinEditDecimal = Gradient.Decimals = 10;
    Options.CheckBoxGraph = false;

    for (const auto& [margins, headerLines] : {std::pair{0, 0}, {25, 0}, {25, 200}}) {
        SetMargins(margins);
        Options.MemoHeader = Numbered("header", headerLines);
        for (int turn = 0; turn < 2; ++turn, Paper.Size.transpose()) {
            SCOPED_TRACE(testing::Message() << margins << "% " << headerLines << " lines, turn " << turn);
            Print();
            const QString text = AllWords().join(u' ');
            EXPECT_EQ(text.count("23456.789"), 2 * 19);
            for (const char* words : {"heading8", "name12", "note2", "8003.000 ", "8019.0000000000", "Overall"}) {
                EXPECT_TRUE(text.contains(words)) << words;
            }
        }
    }
}

TEST_F(Composition, ComposesWithoutCurvesOrWithOnlyALoadedGradient) {
    Print();
    EXPECT_EQ(pages.size(), 3);

    AddGradientGroup(Store, Gradient);
    AddGradient(2);
    Print();
    EXPECT_EQ(PagesWith("Depth (TVD)").size(), 1);
    EXPECT_THAT(PagesWith("Date / Time"), IsEmpty());

    SetMargins(25);
    Options.MemoHeader = Numbered("header", 200);
    AddTool("A1");
    Paper.Size.transpose();
    EXPECT_LT(Compose().size(), 100);
}

}  // namespace
}  // namespace graph
