#include <gmock/gmock.h>

#include "graph/report/GraphPrint.h"
#include "graph/report/ReportGraph.h"
#include "tests/support/Curves.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

bool HasColor(const QImage& image) {
    return !image.allGray();
}

class PaperGraphTest : public testing::Test {
protected:
    PaperGraphTest() {
        support::AddGauge(store, {{1200, 2500, 2600, 4800}, {21, 40, 66, 88}}, 2);
        AssignGraphPrintPens(store, 2);
        support::AddInfoPoint(store, 1, 1, "First stop").LabelY = -50;
        support::AddInfoPoint(store, 2, 2, "Warm");
        graph = store.PrintCurves[0];
        graph.Curves = {1, 2};
        graph.TimeMax = 6;
        graph.ScaleMin = {0, 1000, 0};
        graph.ScaleMax = {0, 5000, 100};
        page.Printable = {300, 400, 4358, 6217};
        page.HeaderHeight = 500;
    }

    support::Drawing Report(bool rotated = false) const {
        const auto draw = rotated ? DrawReportGraphRotated : DrawReportGraph;
        return {paper.Size, [&](platform::Canvas& canvas) { draw(canvas, store, graph, prefs, locale, page); }, 0.1};
    }

    support::Drawing Printed(int pageIndex = 0) const {
        const platform::Picture picture = GraphPrint({store, prefs, locale}, options).ComposePages(paper).at(pageIndex);
        return {paper.Size,
                [&](platform::Canvas& canvas) {
                    picture.Draw(canvas.Painter(), {{}, QSizeF(paper.Size)});
                },
                0.1};
    }

    CurveStore store;
    Preferences prefs;
    platform::Locale locale;
    platform::Paper paper;
    TPrintCurve graph;
    ReportGraphPage page;
    GraphPrintOptions options;
};

TEST_F(PaperGraphTest, AReportGraphKeepsItsTextsApartAndBelowTheHeader) {
    for (const bool rotated : {false, true}) {
        for (const std::vector<int>& curves : {std::vector{1, 2}, std::vector{1}}) {
            graph.Curves = curves;
            const support::Drawing drawing = Report(rotated);
            EXPECT_THAT(drawing.Words(),
                        IsSupersetOf({"Complete Graph", "0.60", "6.00", "Elapsed Time (Hrs)", "4,600.000", "psi",
                                      "Legend", "psi :", "Pressure", "First stop"}));
            EXPECT_EQ(drawing.Mishaps(page.Printable.adjusted(0, page.HeaderHeight, 0, 0)), QStringList());
        }
    }
    graph.Title = QString("A long title ").repeated(9);
    EXPECT_EQ(Report().Mishaps(page.Printable), QStringList());
}

TEST_F(PaperGraphTest, OnATurnedPageTimeRunsUpAndValuesRiseToTheLeft) {
    const support::Drawing drawing = Report(true);
    EXPECT_LT(drawing.RectOf("6.00").y(), drawing.RectOf("0.60").y());
    EXPECT_LT(drawing.RectOf("5,000.000").x(), drawing.RectOf("1,000.000").x());
}

TEST_F(PaperGraphTest, AReportGraphFollowsItsSwitchesAndRanges) {
    EXPECT_TRUE(HasColor(Report().Image()));
    page.InColor = false;
    EXPECT_FALSE(HasColor(Report().Image()));

    graph.ScaleMax[2] = 50;
    prefs.RealTimeFormat = true;
    EXPECT_THAT(Report().Words(), IsSupersetOf({"First stop", "09:12:00", "03/15/2024"}));
    EXPECT_THAT(Report().Words(), Not(Contains(testing::AnyOf("Warm", "08:36:00", "Elapsed Time (Hrs)"))));
    graph.ShowHeading = graph.ShowLegend = graph.ShowInfoPoints = false;
    EXPECT_THAT(Report().Words(), Not(Contains(testing::AnyOf("Complete Graph", "Legend", "First stop"))));
}

TEST_F(PaperGraphTest, TenValueDivisionsNeedALineForEveryCurveOnASide) {
    page.Printable.setHeight(4000);
    EXPECT_THAT(Report().Words(), Contains("4,600.000"));

    // Two axes on the left, but five curves: 1,000 to 5,000 psi in five steps.
    support::AddGauge(store, {{10, 20, 30, 40}, {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}, 2);
    graph.Curves = {1, 2, 3, 5, 6, 7};
    graph.ScaleMin = {0, 1000, 0, 0, 0, 0, 0, 0};
    graph.ScaleMax = {0, 5000, 100, 20, 0, 20, 20, 20};
    EXPECT_THAT(Report().Words(), AllOf(Contains("3,400.000"), Not(Contains("4,600.000"))));
    page.Printable.setHeight(6217);
    EXPECT_THAT(Report().Words(), Contains("4,600.000"));
}

TEST_F(PaperGraphTest, AReportGraphSkipsLostCurvesAndWidensEmptyRanges) {
    graph.Curves = {-1, 0, 1, 2, 9};
    store.Curves[2].ScaleIndex = -1;
    graph.TimeMax = graph.TimeMin;
    graph.ScaleMax[1] = graph.ScaleMin[1];
    EXPECT_THAT(Report().Words(), AllOf(IsSupersetOf({"0.01", "999.000", "1,001.000"}), Not(Contains("Temperature"))));
    page.HeaderHeight = page.Printable.height();
    EXPECT_THAT(Report().Words(), Not(Contains("999.000")));
}

TEST_F(PaperGraphTest, EachPrintedPageHasItsPartOfTheTimeWithHeaderFooterAndLegend) {
    options.Pages = 3;
    options.Header = {"Well 7", "Run 2", "Night shift", "Second gauge"};
    options.Footer = {"Checked", "and", "approved", "by", "nobody"};
    options.Area.setRight(0.97);
    const support::Drawing second = Printed(1);
    EXPECT_THAT(second.Words(), IsSupersetOf({"2.00", "4.00", "Well 7", "nobody", "Legend", "Pressure", "First stop"}));
    EXPECT_THAT(second.Words(), Not(Contains("Warm")));
    EXPECT_EQ(second.Mishaps(), QStringList());
    EXPECT_FALSE(HasColor(second.Image()));

    options = {};
    options.Kind = GraphKind::Zoom;
    options.InColor = true;
    options.ShowLegend = options.ShowTimeLabel = false;
    store.ZoomEnd = 1.25;
    EXPECT_THAT(Printed().Words(),
                AllOf(Contains("1.25"), Not(Contains(testing::AnyOf("Legend", "Elapsed Time (Hrs)")))));
    EXPECT_TRUE(HasColor(Printed().Image()));
}

TEST(GraphPrintPens, FollowEachNamedCurvesPlace) {
    CurveStore store;
    support::AddGauge(store, std::vector<std::vector<double>>(5, {1, 2}));
    store.Curves[0].Name = "Placeholder";
    store.Curves[0].PenStyle = Qt::DashDotLine;
    store.Curves[2].Name.clear();
    store.Curves[2].PenStyle = Qt::DashDotDotLine;
    store.Curves[2].PenWidth = 9;
    AssignGraphPrintPens(store, 2);

    std::vector<std::pair<Qt::PenStyle, int>> pens;
    for (const TCurve& curve : store.Curves) pens.emplace_back(curve.PenStyle, curve.PenWidth);
    EXPECT_THAT(pens, testing::ElementsAre(std::pair{Qt::DashDotLine, 2}, std::pair{Qt::SolidLine, 2},
                                           std::pair{Qt::DashDotDotLine, 9}, std::pair{Qt::DotLine, 3},
                                           std::pair{Qt::SolidLine, 3}, std::pair{Qt::DashLine, 3}));
}

}  // namespace
}  // namespace graph
