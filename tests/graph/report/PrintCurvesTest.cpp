#include <gmock/gmock.h>

#include "graph/report/PrintCurves.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using testing::ElementsAre;

CurveStore TwoGauges() {
    CurveStore store;
    support::AddGauge(store, {{12, 87}, {1, 5}});
    support::AddGauge(store, {{20, 30, 95}, {2, 3, 4}});
    store.CorrespondList[1].SerialNumber = " ";
    return store;
}

TEST(PrintCurves, ThereIsOneForAllCurvesAndOneForEachFile) {
    CurveStore store = TwoGauges();
    RefreshPrintCurves(store, 3);
    ASSERT_EQ(store.PrintCurves.size(), 3U);
    EXPECT_THAT(store.PrintCurves[0].Curves, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(store.PrintCurves[1].Title, "123");

    const TPrintCurve& second = store.PrintCurves[2];
    EXPECT_EQ(second.Title, "2");
    EXPECT_TRUE(!second.Include && second.ShowHeading && second.ShowLegend && second.ShowInfoPoints);
    EXPECT_THAT(second.Curves, ElementsAre(3, 4));
    EXPECT_THAT(second.ScaleMax, ElementsAre(0, 100, 6, 100, 6));
    EXPECT_EQ(second.TimeMax, 2);

    EXPECT_EQ(std::pair(store.Curves[3].PenStyle, store.Curves[3].PenWidth), std::pair(Qt::DotLine, 6));
    EXPECT_EQ(std::pair(store.Curves[4].PenStyle, store.Curves[4].PenWidth), std::pair(Qt::SolidLine, 12));
}

TEST(PrintCurves, OptionsFollowTheirFileWhenAnotherIsClosed) {
    CurveStore store = TwoGauges();
    RefreshPrintCurves(store, 1);
    store.PrintCurves[2].Title = "Lower gauge";
    store.CloseCurve(1);
    store.CloseCurve(1);
    RefreshPrintCurves(store, 1);
    ASSERT_EQ(store.PrintCurves.size(), 2U);
    EXPECT_EQ(store.PrintCurves[1].Title, "Lower gauge");
    EXPECT_THAT(store.PrintCurves[1].Curves, ElementsAre(1, 2));
}

TEST(PrintCurves, ARememberedGraphKeepsItsViewUntilItsCurvesAreGone) {
    CurveStore store;
    support::AddGauge(store, {{12, 87, 50}, {1, 5, 3}});
    store.ZoomStart = 0.5;
    store.GraphScales[1].ZoomMax = 42;
    RememberCurve(store, "Build-up");
    store.ShowFullView();
    support::AddGauge(store, {{20, 30}, {2, 3}, {7, 8}});
    RefreshPrintCurves(store, 1);

    const TPrintCurve* graph = PrintCurveAt(store, 3);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->Include);
    EXPECT_EQ(graph->TimeMin, 0.5);
    EXPECT_THAT(graph->Curves, ElementsAre(1, 2));
    EXPECT_THAT(graph->ScaleMax, ElementsAre(0, 42, 6, 42, 6, 9));
    EXPECT_EQ(PrintCurveAt(store, 4), nullptr);

    store.CloseCurve(1);
    EXPECT_EQ(store.RememberedCurves.size(), 1U);
    store.CloseCurve(1);
    EXPECT_THAT(store.RememberedCurves, testing::IsEmpty());
}

}  // namespace
}  // namespace graph
