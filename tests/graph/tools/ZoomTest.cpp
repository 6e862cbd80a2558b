#include <gmock/gmock.h>

#include "graph/tools/Zoom.h"
#include "tests/support/Curves.h"

namespace graph {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr QSize Plot(600, 200);

/// 0 to 100 hours, 0 to 100 psi.
class Zoom : public testing::Test {
protected:
    Zoom() { support::AddGauge(store, {{5, 35, 95}}, 50); }

    void Drag(QPoint from, QPoint to, ZoomFrom view = ZoomFrom::CurrentView) {
        ZoomToBox(store, {from, to, Plot}, view, false);
    }

    void ExpectView(int level, const std::vector<double>& view) {
        const TGraphScale& axis = store.GraphScales[1];
        EXPECT_EQ(store.ZoomLevel, level);
        EXPECT_THAT((std::vector{store.ZoomStart, store.ZoomEnd, axis.ZoomMin, axis.ZoomMax}),
                    Pointwise(DoubleNear(1e-9), view));
    }

    CurveStore store;
};

TEST_F(Zoom, SnapsToGridCellsAndGoesBackLevelByLevel) {
    Drag({130, 45}, {65, 25});
    ExpectView(2, {10, 30, 70, 90});
    Drag({1, 181}, {2, 199});
    ExpectView(3, {10, 12, 70, 72});
    ZoomOut(store);
    ExpectView(2, {10, 30, 70, 90});

    Drag({300, 0}, {599, 99}, ZoomFrom::FullView);
    ExpectView(2, {50, 100, 50, 100});
    ZoomOut(store);
    ZoomOut(store);
    ExpectView(1, {0, 100, 0, 100});
}

TEST_F(Zoom, EvenIntervalsRoundWideRangesOnly) {
    const struct {
        Limits Zoomed, Expected;
    } cases[] = {{{1234.5, 1876.2}, {1200, 1900}}, {{-35.2, 48.9}, {-40, 50}}, {{1.5, 11.25}, {1.5, 11.25}}};
    for (const auto& [zoomed, expected] : cases) {
        store.ShowFullView();
        store.GraphScales[1].ZoomMin = zoomed.Min;
        store.GraphScales[1].ZoomMax = zoomed.Max;
        ZoomToBox(store, {{0, 0}, {599, 199}, Plot}, ZoomFrom::CurrentView, true);
        ExpectView(2, {0, 100, expected.Min, expected.Max});
    }
}

TEST_F(Zoom, StopsAtTheLastLevelAndBeforeAnEmptyView) {
    ZoomToBox(store, {{0, 0}, {5, 5}, {600, 9}}, ZoomFrom::CurrentView, false);
    EXPECT_EQ(store.ZoomLevel, 1);

    // An axis that has lost its curves has no say.
    store.GraphScales.emplace_back();
    for (int i = 0; i < 60; ++i) Drag({0, 0}, {599, 199});
    EXPECT_EQ(store.ZoomLevel, MaxZoomLevels);

    store.ShowFullView();
    for (int i = 0; i < 40; ++i) Drag({70, 30}, {71, 31});
    EXPECT_LT(store.ZoomLevel, 20);
    EXPECT_LT(store.ZoomStart, store.ZoomEnd);
}

TEST_F(Zoom, CentresOnASample) {
    Drag({0, 0}, {9, 9});
    CentreZoom(store, 1, Plot, false);
    ExpectView(2, {40, 60, 30, 40});
}

}  // namespace
}  // namespace graph
