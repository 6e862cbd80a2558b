#include <gmock/gmock.h>

#include "graph/tools/InfoPoints.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

TEST(InfoPoints, ANewOneFollowsThoseOfItsTimeAndTakesTheirDepth) {
    CurveStore store;
    support::AddGauge(store, {{5, 50, 95, 60}, {1, 2, 3, 4}});
    support::AddInfoPoint(store, 2, 2).Depth = 1500;
    support::AddInfoPoint(store, 1, 3, "selected").Depth = 2000;
    store.SelectedInfoPoint = 1;

    const TInfoPoint low = NewInfoPoint(store, 0, {600, 200}, 13);
    EXPECT_EQ(std::pair(low.LabelY, low.Depth), std::pair(-50, 0.0));
    const TInfoPoint high = NewInfoPoint(store, 2, {600, 200}, 13);
    EXPECT_EQ(std::pair(high.LabelY, high.Depth), std::pair(50, 1500.0));
    EXPECT_EQ(high.LabelText, "3");

    InsertInfoPoint(store, high);
    EXPECT_EQ(FindInfoPoint(store, 1, 2), 1);
    EXPECT_EQ(store.SelectedPoint()->LabelText, "selected");
    EXPECT_EQ(NearestInfoPoint(store, 0), 1);
    EXPECT_EQ(NearestInfoPoint(store, 2.5), 2);
}

TEST(InfoPoints, AnAutomaticLabelListsTheCurvesThatHaveTheSample) {
    CurveStore store;
    support::AddGauge(store, {{5, 1234.5678}, {1, 20}, {7}}, 1.5);
    EXPECT_EQ(AutoInfoLabel(store, 1, support::CommaLocale()), "09:30:00; 1234,568 psi; 20,000 DegC");
}

}  // namespace
}  // namespace graph
