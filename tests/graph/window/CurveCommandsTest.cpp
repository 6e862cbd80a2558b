#include <QTableView>

#include "platform/widgets/Grid.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

using support::Times;
using support::Values;
using testing::ElementsAre;

TEST_F(GraphWindow, PromptedEditsReachTheCurvesOfTheScope) {
    Open({{1, 2, 3}, {4, 5, 6}});
    Store().LeftArrowIndex = 1;
    Store().RightArrowIndex = 2;
    State().RefreshGraphs();

    const CurveStore before = Store();
    dialogs.Input("0")
        .Input("ten")
        .Message("Invalid number, try again")
        .Input("8e307")
        .Message("Invalid number, try again");
    for (int i = 0; i < 3; ++i) Click("MenuItemMultiplyGain");
    EXPECT_EQ(Store(), before);

    dialogs.Input("10").Input("0.5").Input("2").Input("-3600");
    for (const char* item : {"MenuItemMultiplyGain", "MenuItemAddOffset", "ButtonTimeGain", "ButtonTimeOffset"})
        Click(item);
    EXPECT_THAT(Values(Store().Curves[1]), ElementsAre(1, 20.5, 30.5));
    EXPECT_THAT(Values(Store().Curves[2]), ElementsAre(4, 5, 6));
    EXPECT_THAT(Times(Store().Curves[2]), ElementsAre(0, 1, 3));
    EXPECT_EQ(Store().FullEnd, 3);
    EXPECT_TRUE(Store().DataModified);

    Store().Scope = SelectionScope::ActiveCurve;
    dialogs.Choice("Delete ALL points between arrows?", "Yes");
    Click("ButtonDeletePoints");
    EXPECT_EQ(Store().CorrespondList.size(), 2) << "curves of different lengths no longer correspond";
    EXPECT_FALSE(Enabled("ButtonDeletePoints"));
}

TEST_F(GraphWindow, SmoothAndFilter) {
    std::vector<double> spike(17, 0);
    spike[8] = 81;
    Open({spike, spike});
    Store().LeftArrowIndex = 0;
    Store().RightArrowIndex = 16;
    State().RefreshGraphs();
    std::vector<double> progress;
    const auto watching =
        QObject::connect(&State(), &Workspace::Progressed, [&](double done) { progress.push_back(done); });
    dialogs.Input("100");
    Click("MenuItemSmooth");
    QObject::disconnect(watching);
    EXPECT_THAT(progress, ElementsAre(0, 0.5, 1));
    EXPECT_EQ(Store().Curves[2].Points[8].Value, 9);

    // A cancelled dialog still asks about the scope, and keeps what was chosen in it.
    Store().Scope = SelectionScope::ActiveCurve;
    dialogs
        .Expect("FormFilter",
                [](QDialog& form) {
                    const QImage jumpOption = support::Find<QWidget>(form, "CheckBoxPercent").grab().toImage();
                    EXPECT_EQ(jumpOption.pixelColor(jumpOption.width() - 1, 0), QColor(118, 211, 222));
                    support::SetText(form, "SpinEditRate", "8");
                    support::Click(form, "ButtonCancel");
                })
        .Choice("select Correlated Curves instead?", "Yes");
    Click("ButtonFilter");
    EXPECT_EQ(Store().Curves[1].Count(), 17);

    dialogs.Press("FormFilter", "ButtonOK").Choice("will be deleted, Continue?", "Yes");
    Click("ButtonFilter");
    EXPECT_THAT(Times(Store().Curves[2]), ElementsAre(0, 7, 15, 16));
}

TEST_F(GraphWindow, DifferenceMakesACurveInAGroupOfItsOwn) {
    Open({{10, 20}, {1, 2}});
    Click("MenuItemSelectAll");
    Store().LeftArrowIndex = 1;
    dialogs
        .Expect("FormDifference",
                [](QDialog& form) {
                    support::Click(form, "ButtonRefIn");
                    support::Click(form, "ButtonOK");
                    EXPECT_EQ(support::TextOf(form, "EditSec"), "No curve selected");
                    support::Find<QTableView>(form, "StringGridGraphs").selectRow(1);
                    support::Click(form, "ButtonSecIn");
                    support::Click(form, "ButtonOK");
                })
        .Press("FormGraphOptions", "ButtonOK1");
    Click("ButtonDifference");
    EXPECT_THAT(Values(Store().Active()), ElementsAre(9, 18));
    EXPECT_EQ(support::TextOf(*window, "ComboBoxCurve"), "Difference_Diff_Pressure");
    EXPECT_THAT(Store().GraphScales.at(3).Curves, ElementsAre(3));
    EXPECT_EQ(Store().CorrespondList.at(1).NumSamples, "2");
    EXPECT_EQ(Store().LeftArrowIndex, 1);
    EXPECT_EQ(support::TextOf(*window, "LabelStatus"), "");
}

TEST_F(GraphWindow, SyncMovesTheChosenCurves) {
    Open({{1, 2}});
    dialogs.Message("Must have multiple curves open to synchronize.");
    Click("ButtonSync");

    Open({{1, 2}, {3, 4}});
    for (const int curve : {2, 3}) Store().Curves[curve].StartDate += 1;
    dialogs.Expect("FormSyncCurves", [](QDialog& form) {
        support::Click(form, "ButtonAll");
        support::Find<QTableView>(form, "StringGridListSave").selectRow(1);
        support::Click(form, "ButtonOut");
        support::Click(form, "ButtonOK");
    });
    Click("ButtonSync");
    EXPECT_THAT(Times(Store().Curves[2]), ElementsAre(0, 1));
    EXPECT_THAT(Times(Store().Curves[3]), ElementsAre(24, 25));
}

TEST_F(GraphWindow, CalibrationsConvertInPlaceOrNotAtAll) {
    Open({{1, 2}, {10, 20}});
    const QString cff = folder.Write("a.CFF", "\n\n\n1 0 1.0 0\n0 0 1.0 0\n0 1\n2.0 0.5\n");
    const QString cft = folder.Write("a.cft", "\n\n\n0 0 1.0 0\n1 0 1.0 0\n0 1\n1 0\n");

    const CurveStore raw = Store();
    dialogs.File(cff)
        .File(folder.Write("cut.cft", "\n\n\n0 0 1.0 0\n0 0 1.0 0\n7"))
        .Message("Error reading coefficient files");
    Click("MenuItemCoefficients");
    dialogs.File(folder.Write("bad.dat", "no table")).Message("Not a valid dat file");
    Click("MenuItemVornCal");
    EXPECT_EQ(Store(), raw);

    Click("MenuItemSelectAll");
    dialogs.File(cff).File(cft);
    Click("MenuItemCoefficients");
    EXPECT_EQ(support::TextOf(*window, "LabelStatus"), "") << "no raw value stays in view";
    EXPECT_THAT(Values(Store().Curves[1]), ElementsAre(20.5, 40.5));
    EXPECT_THAT(Values(Store().Curves[2]), ElementsAre(1, 2));

    dialogs.File(folder.Write("a.tdat", "\n\n\n\n0,0\n200,100\n"));
    Click("MenuItemTemperatureCal");
    EXPECT_THAT(Values(Store().Curves[1]), ElementsAre(41, 81));
    EXPECT_EQ(Store().GraphScales[1].FullMax, 81);
    EXPECT_FALSE(Store().DataModified);
}

TEST_F(GraphWindow, TheReportsMaximaAndTheMinMaxTableFollowTheData) {
    Open({{1, 2}, {10, 20}});
    const auto group = [&]() -> TCorrespond& { return Store().CorrespondList[0]; };
    const auto maxima = [&] { return std::pair(group().MaxPressure, group().MaxTemp); };
    group().MaxPressure = MaximumReading(Store().Curves[1], State().Locale);
    group().MaxTemp = MaximumReading(Store().Curves[2], State().Locale);
    Click("MenuItemSelectAll");
    dialogs.File(folder.Write("a.cff", "\n\n\n1 0 1.0 0\n0 0 1.0 0\n0 1\n2.0 0.5\n"))
        .File(folder.Write("a.cft", "\n\n\n0 0 1.0 0\n1 0 1.0 0\n0 1\n1 0\n"));
    Click("MenuItemCoefficients");
    EXPECT_EQ(maxima(), std::pair(QString("40.5"), QString("2")));

    group().MaxTemp = "95 DegC";
    Store().LeftArrowIndex = 0;
    Store().RightArrowIndex = 1;
    State().RefreshGraphs();
    dialogs.Input("1.5");
    Click("MenuItemMultiplyGain");
    EXPECT_EQ(maxima(), std::pair(QString("60.75"), QString("95 DegC")));
    const auto& table = support::Find<platform::StringGrid>(*window, "StringGridMaxMin");
    EXPECT_EQ(std::pair(table.Cell(1, 0), table.Cell(2, 0)), std::pair(QString("30.750"), QString("60.750")));
}

TEST_F(GraphWindow, TheQuartzFilterLineDividesTheCountsBy2To24) {
    Open({{1 << 24, 2 << 24}, {3 << 24, 1 << 23}});
    Click("MenuItemSelectAll");
    // The first curve becomes the second curve's variable, whose scale and offset only the normal mode uses.
    const QString cff = folder.Write("q.cff", "\n\n\n1 0 5.0 7\n0 0 5.0 7\n0 1\n1 0\n");
    const QString cft = folder.Write("q.cft", "\n\n\n0 0 1.0 0\n0 0 1.0 0\n4\n1 0\n");
    dialogs.File(cff, 1).File(cft);
    Click("MenuItemCoefficients");
    EXPECT_THAT(Values(Store().Curves[1]), ElementsAre(3, 0.5));
    EXPECT_THAT(Values(Store().Curves[2]), ElementsAre(4, 4));
}

}  // namespace
}  // namespace graph
