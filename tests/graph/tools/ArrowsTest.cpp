#include <gmock/gmock.h>

#include "graph/tools/Arrows.h"
#include "tests/support/Curves.h"

namespace graph {
namespace {

constexpr double Gap = NoValue;

CurveStore StoreWith(const std::vector<double>& values, const std::vector<double>& times) {
    CurveStore store;
    support::AddGauge(store, {values});
    for (int i = 0; i < std::ssize(times); ++i) store.Active().Points[i].Time = times[i];
    return store;
}

TEST(Arrows, SearchFindsTheFirstValueAtOrAfterATime) {
    const CurveStore store = StoreWith({Gap, 1, Gap, Gap, 2, 3, 4, Gap}, {0, 1, 2, 3, 4, 5, 5, 7});
    SampleSearch search;
    for (const auto& [time, sample] : {std::pair{-3.0, 1}, {1, 1}, {1.1, 4}, {4.5, 5}, {6, 6}, {99, 6}}) {
        EXPECT_EQ(search.Find(store.Active(), time), sample) << time;
    }
    EXPECT_EQ(search.Find(StoreWith({Gap, Gap}, {}).Active(), 1), 0);
    EXPECT_EQ(search.Find(TCurve(), 1), 0);
}

TEST(Arrows, SearchNoticesThatTimesAreNoLongerInOrder) {
    CurveStore store = StoreWith({1, 2, 3, 4, 5, 6, 7}, {});
    SampleSearch search;
    const TCurvePoint* storage = store.Active().Points.constData();
    EXPECT_EQ(search.Find(store.Active(), 5), 5);
    EXPECT_EQ(store.Active().Points.constData(), storage);

    store.Active().Points[1].Time = 9;
    EXPECT_EQ(search.Find(store.Active(), 5), 1);
}

TEST(Arrows, NeverCross) {
    CurveStore store = StoreWith({1, 2, 3, 4, 5}, {});
    PlaceArrow(store, Arrow::Right, 3);
    PlaceArrow(store, Arrow::Left, 4);
    EXPECT_EQ(store.LeftArrowIndex, 3);
    PlaceArrow(store, Arrow::Left, 1);
    PlaceArrow(store, Arrow::Right, 0);
    EXPECT_EQ(store.RightArrowIndex, 1);

    store.Active().ScaleIndex = -1;
    EXPECT_FALSE(PlaceArrow(store, Arrow::Right, 4));
    EXPECT_EQ(store.RightArrowIndex, 1);
}

TEST(Arrows, StepThroughEqualTimesAndMindGaps) {
    CurveStore store = StoreWith({1, 2, 3, 4, Gap, 5, Gap}, {0, 1, 1, 1, 2, 3, 4});
    const struct { int From, Forward, Backward; } steps[] = {{0, 1, 0}, {2, 3, 1}, {3, 5, 2}, {5, 5, 5}, {6, 6, 5}};
    for (const auto& step : steps) {
        EXPECT_EQ(Neighbour(store.Active(), step.From, true), step.Forward) << step.From;
        EXPECT_EQ(Neighbour(store.Active(), step.From, false), step.Backward) << step.From;
    }

    for (const int expected : {1, 2, 3, 1}) {
        PlaceArrow(store, Arrow::Left, NextOfEqualTime(store, Arrow::Left, 1));
        EXPECT_EQ(store.LeftArrowIndex, expected);
    }
}

TEST(Arrows, KeepTheirTimesOnAnotherCurve) {
    CurveStore store;
    const int coarse = support::AddGauge(store, {{1, 2, 3}}, 2);
    support::AddGauge(store, {{1, 2, 3, 4, 5, 6, 7}});
    PlaceArrow(store, Arrow::Left, 1);
    PlaceArrow(store, Arrow::Right, 6);

    SampleSearch search;
    SetActiveCurve(store, coarse, search);
    EXPECT_EQ(std::pair(store.LeftArrowIndex, store.RightArrowIndex), std::pair(1, 2));

    store.Curves[2].Points.clear();
    SetActiveCurve(store, 2, search);
    EXPECT_EQ(store.ActiveCurve, 0);
    EXPECT_EQ(std::pair(store.LeftArrowIndex, store.RightArrowIndex), std::pair(-1, -1));
}

}  // namespace
}  // namespace graph
