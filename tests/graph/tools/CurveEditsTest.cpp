#include <gmock/gmock.h>

#include "graph/tools/Calibrate.h"
#include "graph/tools/Combine.h"
#include "graph/tools/CurveEdits.h"
#include "graph/tools/DeletePoints.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using support::AddGauge;
using support::AddInfoPoint;
using support::Times;
using support::Values;
using testing::DoubleNear;
using testing::ElementsAre;

TCurve CurveOf(const std::vector<double>& values, double hoursPerSample = 1) {
    CurveStore store;
    return store.Curves[AddGauge(store, {values}, hoursPerSample)];
}

TEST(DeletePoints, TakesInfoPointsAlongAndClosesTheGapIfAsked) {
    for (const bool closeGap : {true, false}) {
        CurveStore store;
        AddGauge(store, {{10, 99, 12, 13, 14}, {0, 1, 2, 3, 4}, {0, 1, 2, 3}});
        AddInfoPoint(store, 1, 2);
        AddInfoPoint(store, 2, 3);
        store.LeftArrowIndex = 1;
        store.RightArrowIndex = 2;
        DeletePoints(store, closeGap, {});

        EXPECT_THAT(Values(store.Curves[1]), ElementsAre(10, 13, 14));
        EXPECT_EQ(Times(store.Curves[2]), (closeGap ? std::vector{0.0, 1.0, 2.0} : std::vector{0.0, 3.0, 4.0}));
        EXPECT_EQ(store.Curves[3].Count(), 4) << "a curve of another length is left alone";
        EXPECT_THAT(store.InfoPoints, ElementsAre(testing::Field(&TInfoPoint::PointIndex, 1)));
        EXPECT_EQ(store.Curves[1].DataMax, 14);
        EXPECT_EQ(store.CorrespondList[0].NumSamples, "3");
        EXPECT_EQ(store.CorrespondList[0].EndTime, closeGap ? "03/15/2024 10:00:00" : "03/15/2024 12:00:00");
        EXPECT_EQ(store.RightArrowIndex, -1);
    }
}

TEST(DeletePoints, OneArrowTheWholeCurveAndTimeArrows) {
    CurveStore store;
    AddGauge(store, {{0, 1, 2, 3, 4}});
    AddGauge(store, {{0, 1, 2, 3, 4, 5, 6}}, 0.5);
    AddGauge(store, {{7, 8}}, 0.25);

    store.Scope = SelectionScope::AllCurves;
    store.LeftArrowTime = 2;
    store.RightArrowTime = 1;
    DeletePoints(store, false, {});
    EXPECT_THAT(Values(store.Curves[1]), ElementsAre(0, 3, 4));
    EXPECT_THAT(Values(store.Curves[2]), ElementsAre(0, 1, 5, 6));
    EXPECT_THAT(Values(store.Curves[3]), ElementsAre(7, 8));

    store.Scope = SelectionScope::ActiveCurve;
    store.ActiveCurve = 2;
    store.RightArrowIndex = 1;
    DeletePoints(store, false, {});
    EXPECT_THAT(Values(store.Curves[2]), ElementsAre(0, 5, 6));

    DeletePointRange(store, 2, 0, 2, true, {});
    EXPECT_THAT(Values(store.Curves[2]), ElementsAre(0));
}

TEST(CurveEdits, TimesAndValues) {
    TCurve curve = CurveOf({1, NoValue, 3, 4});
    StretchTime(curve, 2);
    ShiftTime(curve, 2, -1);
    ShiftTime(curve, 4, 100);
    EXPECT_THAT(Times(curve), ElementsAre(0, 2, 3, 5));

    AddOffset(curve, {1, 3}, 1000);
    MultiplyGain(curve, {0, 2}, -2);
    AddOffset(curve, {0, 4}, 1);
    EXPECT_THAT(Values(curve), ElementsAre(-2, NoValue, -2006, 1004));
    EXPECT_EQ(curve.ScaleMin, -2006);
    EXPECT_EQ(curve.ScaleMax, 1004);
    EXPECT_THROW(MultiplyGain(curve, {0, 3}, 1e308), Overflow);
}

TEST(CurveEdits, ValueEditsKeepTheExtremesOnTheData) {
    // As a file read counts its gaps.
    TCurve curve = CurveOf({100, NoValue, 200, 300});
    ASSERT_EQ(curve.DataMin, NoValue);
    const Limits plot{curve.ScaleMin, curve.ScaleMax};
    MultiplyGain(curve, {2, 3}, 5);
    EXPECT_EQ(std::pair(curve.DataMin, curve.DataMax), std::pair(100.0, 1500.0));
    EXPECT_EQ(std::pair(curve.ScaleMin, curve.ScaleMax), std::pair(plot.Min, 1500.0));
    MultiplyGain(curve, {3, 3}, 0.1);
    AddOffset(curve, {0, 0}, -60);
    EXPECT_EQ(std::pair(curve.DataMin, curve.DataMax), std::pair(40.0, 1000.0));
    EXPECT_EQ(std::pair(curve.ScaleMin, curve.ScaleMax), std::pair(plot.Min, 1500.0)) << "plot limits never narrow";

    const TCurve edited = curve;
    AddOffset(curve, {3, 4}, 1);
    EXPECT_EQ(curve, edited) << "a range beyond the curve";

    std::vector<double> spike(21, 100);
    spike[10] = 181;
    TCurve smoothed = CurveOf(spike);
    const TCurve raw = smoothed;
    Smooth(smoothed, SmoothableRange({3, 20}, smoothed.Count()), 1000);
    EXPECT_EQ(std::pair(smoothed.DataMin, smoothed.DataMax), std::pair(100.0, 109.0));
    EXPECT_EQ(std::pair(smoothed.ScaleMin, smoothed.ScaleMax), std::pair(raw.ScaleMin, raw.ScaleMax));
}

TEST(Smooth, IsATriangularMeanOfTheUnsmoothedValuesThatSparesHighEdges) {
    std::vector<double> spike(21, 100);
    spike[10] = 181;
    const auto smoothed = [&](double threshold) {
        TCurve curve = CurveOf(spike);
        Smooth(curve, SmoothableRange({3, 20}, curve.Count()), threshold);
        const std::vector<double> values = Values(curve);
        return std::vector(values.begin() + 7, values.begin() + 14);
    };
    EXPECT_THAT(smoothed(1000), ElementsAre(100, 107, 108, 109, 108, 107, 100));
    EXPECT_THAT(smoothed(40.5), ElementsAre(100, 103.5, 104, 145, 104, 103.5, 100));
    EXPECT_THAT(smoothed(0), ElementsAre(100, 100, 100, 181, 100, 100, 100));
}

TEST(Smooth, NoGapEntersAValueAndAFlatWindowStays) {
    std::vector<double> flat(30, 0.1);
    for (const int gap : {0, 1, 5, 9, 15, 29}) flat[gap] = NoValue;
    for (const double threshold : {-1.0, 0.0, 1e6}) {
        TCurve curve = CurveOf(flat);
        Smooth(curve, {8, 21}, threshold);
        Smooth(curve, {8, 22}, threshold);
        EXPECT_EQ(Values(curve), flat);
    }
}

TEST(Difference, MatchesTheNextSampleUntilTheSecondCurveEnds) {
    const TCurve difference = DifferenceCurve(CurveOf({10, 20, NoValue, 40, 50}), CurveOf({1, 2, 3}, 1.5));
    EXPECT_THAT(Values(difference), ElementsAre(9, 18, 0, 37));
    EXPECT_EQ(difference.LastTime(), 3);

    TCurve late = CurveOf({1, 2});
    ShiftTime(late, 0, 5);
    EXPECT_EQ(DifferenceCurve(late, CurveOf({1, 2})).Count(), 0);

    const double limits[][4] = {
        {12.3, 47, 0, 50}, {-35, -22, -30, 0}, {-15, -3, -10, 15}, {-5, 25, -20, 30}, {-9.9, -0.4, -2, 3}};
    for (const auto& c : limits) {
        const TCurve curve = DifferenceCurve(CurveOf({c[0], c[1]}), CurveOf({0, 0}));
        EXPECT_EQ(std::pair(curve.ScaleMin, curve.ScaleMax), std::pair(c[2], c[3]));
    }
}

TEST(Sync, KeepsEverySamplesRealTime) {
    CurveStore store;
    AddGauge(store, {{1, 2}, {1, 2}, {1, 2}});
    store.Curves[2].StartDate -= 1.0 / 24;
    store.Curves[3].StartDate += 1.0 / 24;
    SyncCurves(store, std::array{1, 2, 3});
    EXPECT_THAT(Times(store.Curves[1]), ElementsAre(DoubleNear(1, 1e-9), DoubleNear(2, 1e-9)));
    EXPECT_THAT(Times(store.Curves[2]), ElementsAre(0, 1));
    EXPECT_NEAR(store.Curves[3].FirstTime(), 2, 1e-9);
    EXPECT_EQ(store.Curves[3].StartDate, store.Curves[2].StartDate);
}

TEST(Calibrate, LeavesGapsAndChangesNothingUnlessAllConverts) {
    TCurve first = CurveOf({1, NoValue, 3, 4});
    TCurve second = CurveOf({10, 20, 30, NoValue});
    const TCurve raw = first;
    EXPECT_THROW(CalibratePair(first, second,
                               [](double a, double) {
                                   return calibration::CalValues{0, 1 / (a - 3)};
                               }),
                 Overflow);
    EXPECT_EQ(first, raw);

    CalibratePair(first, second, [](double a, double b) { return calibration::CalValues{a + b, a * b}; });
    EXPECT_THAT(Values(first), ElementsAre(11, NoValue, 33, 4));
    EXPECT_THAT(Values(second), ElementsAre(10, 20, 90, NoValue));

    CalibrateCurve(first, [](double value) { return -value; });
    EXPECT_THAT(Values(first), ElementsAre(-11, NoValue, -33, -4));
    EXPECT_EQ(std::pair(first.ScaleMin, first.DataMax), std::pair(-33.0, -4.0));
}

}  // namespace
}  // namespace graph
