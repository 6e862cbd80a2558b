#include <gmock/gmock.h>
#include <numeric>
#include <random>

#include "graph/tools/DeletePoints.h"
#include "graph/tools/Filter.h"
#include "tests/support/Curves.h"

namespace graph {
namespace {

using support::Times;
using support::Values;
using testing::ElementsAre;

/// Two curves whose values are the samples' indices, one second apart.
CurveStore Ramp(int count, int left, int right) {
    std::vector<double> values(count);
    std::iota(values.begin(), values.end(), 0);
    CurveStore store;
    support::AddGauge(store, {values, values}, 1.0001 / 3600);
    store.LeftArrowIndex = left;
    store.RightArrowIndex = right;
    return store;
}

TEST(Filter, ThinsTheRangeAndKeepsWhatFollows) {
    const struct {
        int Type;
        int Rate;
        std::vector<double> Kept;
    } cases[] = {
        {FilterBySamples, 2, {0, 1, 3, 5, 7, 9, 10, 11}},
        {FilterBySamples, 4, {0, 3, 7, 9, 10, 11}},
        {FilterByTime, 3, {0, 2, 5, 8, 9, 10, 11}},
        {FilterByTime, 999, {0, 9, 10, 11}},
        // One bucket to a decade: they end at 3.6 and at 36 seconds.
        {FilterLogarithmic, 2, {0, 1, 4, 9, 10, 11}},
    };
    for (const auto& c : cases) {
        CurveStore store = Ramp(12, 0, 9);
        FilterPoints(store,
                     {.Type = c.Type, .Rate = c.Rate, .PointsPerLogCycle = 1, .KeepJumps = false, .AllPoints = false},
                     true, {});
        EXPECT_EQ(Values(store.Curves[1]), c.Kept);
        EXPECT_EQ(Values(store.Curves[2]), c.Kept);
        EXPECT_EQ(c.Kept.at(store.RightArrowIndex), 9);
    }
}

TEST(Filter, SparesInfoPointsAndJumps) {
    CurveStore store = Ramp(40, 0, 35);
    support::AddInfoPoint(store, 2, 5);
    support::AddInfoPoint(store, 1, 38);
    store.Curves[2].Points[24].Value = 100;
    FilterPoints(store, {.Rate = 10, .AllPoints = false}, true, {});
    EXPECT_THAT(Values(store.Curves[1]), ElementsAre(0, 5, 9, 19, 23, 24, 25, 29, 35, 36, 37, 38, 39));
    EXPECT_EQ(store.SampleOf(store.InfoPoints[0])->Value, 5);
    EXPECT_EQ(store.SampleOf(store.InfoPoints[1])->Value, 38);
}

TEST(Filter, SamplesAtTheStartTimeShareTheFirstLogBucket) {
    CurveStore store = Ramp(8, -1, -1);
    for (const int i : {1, 2, 3}) store.Curves[1].Points[i].Time = 0;
    FilterPoints(store, {.Type = FilterLogarithmic, .KeepJumps = false}, true, {});
    EXPECT_THAT(Values(store.Curves[1]), ElementsAre(0, 1, 4, 5, 6, 7));
}

TEST(Filter, SpecifiedRangeEqualsDeletingOneByOne) {
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        const bool closeGaps = round % 2 == 0;
        CurveStore store = Ramp(12, round % 3, 11 - round % 4);
        for (TCurvePoint& point : store.Curves[1].Points)
            point.Value = round % 12 == 0 ? NoValue : static_cast<double>(random() % 4);
        for (const int sample : {2, 6, 11}) support::AddInfoPoint(store, 2, sample);

        CurveStore expected = store;
        for (int step = store.LeftArrowIndex, at = step; step <= store.RightArrowIndex; ++step) {
            if (expected.Active().Points[at].Value > 1) {
                ++at;
                continue;
            }
            for (const int curve : {1, 2}) DeletePointRange(expected, curve, at, at, closeGaps, {});
        }

        FilterPoints(store, {.Type = FilterByRange, .Comparison = LessOrEqual, .AllPoints = false}, closeGaps, {});
        EXPECT_EQ(Values(store.Curves[2]), Values(expected.Curves[2]));
        EXPECT_THAT(Times(store.Curves[2]), testing::Pointwise(testing::DoubleNear(1e-15), Times(expected.Curves[2])));
        EXPECT_EQ(store.InfoPoints, expected.InfoPoints);
    }
}

}  // namespace
}  // namespace graph
