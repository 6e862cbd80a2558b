#include <gmock/gmock.h>

#include "graph/plot/InfoLabels.h"
#include "graph/plot/ScreenGraph.h"
#include "tests/support/Curves.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class ScreenGraphTest : public testing::Test {
protected:
    ScreenGraph Graph(GraphKind kind) const { return {{store, prefs, locale}, kind, size}; }

    support::Drawing Draw(GraphKind kind) const {
        return {size, [&](platform::Canvas& canvas) {
                    const ScreenGraph graph = Graph(kind);
                    graph.DrawFrame(canvas);
                    graph.DrawCurves(canvas);
                    graph.DrawMarks(canvas, true);
                }};
    }

    CurveStore store;
    Preferences prefs;
    platform::Locale locale = support::CommaLocale();
    QSize size{1200, 400};
};

TEST_F(ScreenGraphTest, LabelsTheAxes) {
    EXPECT_THAT(Draw(GraphKind::Full).Words(), IsSupersetOf({"0,00", "Elapsed Time (Hrs)"}));
    EXPECT_THAT(Draw(GraphKind::Full).Words(), Not(Contains("Legend")));

    support::AddGauge(store, {{1234, 5678}, {21, 88}}, 23.0 / 60);
    EXPECT_THAT(Draw(GraphKind::Full).Words(), IsSupersetOf({"2,30", "23,00", "Elapsed Time (Min)", "6.000", "5.500",
                                                             "20", "Legend", "psi:", "Temperature", "DegC"}));
    prefs.RealTimeFormat = true;
    EXPECT_THAT(Draw(GraphKind::Zoom).Words(), IsSupersetOf({"08:02:18", "15.03.2024", "6.000,000", "90,000"}));
    size.setWidth(900);
    EXPECT_THAT(Draw(GraphKind::Zoom).Words(), AllOf(Contains("08:04:36"), Not(Contains("08:02:18"))));
}

TEST_F(ScreenGraphTest, LabelsStayWholeAndApart) {
    support::AddGauge(store, {{-0.4, 0.3}, {-123456, 5}, {1, 2}}, 1234.5678);
    for (const int decimals : {2, 9}) {
        prefs.DecimalPlaces = decimals;
        for (const QSize tried : {QSize(1200, 400), QSize(830, 250), QSize(500, 120)}) {
            size = tried;
            for (const GraphKind kind : {GraphKind::Full, GraphKind::Zoom}) {
                EXPECT_EQ(Draw(kind).Mishaps(), QStringList()) << size.width() << " wide";
                EXPECT_EQ(Graph(kind).PlotRect().width() % 10 + Graph(kind).PlotRect().height() % 10, 0);
            }
        }
    }
}

TEST_F(ScreenGraphTest, SpikesShowByDrawSpeedAndGraph) {
    struct Case {
        int Speed;
        double Height;
        bool InFull;
        bool InZoom;
    };
    for (const auto [speed, height, inFull, inZoom] : {Case{DrawQuick, 5, false, false},
                                                       {DrawSpikes, 5, true, true},
                                                       {DrawSpikes, 0.9, false, true},
                                                       {DrawAllPoints, 0.9, true, true}}) {
        store = {};
        std::vector<double> values(20'000, 50);
        values.front() = 0;
        values.back() = 99;
        support::AddGauge(store, {values});
        prefs.DrawSpeed = speed;
        const QImage full = Draw(GraphKind::Full).Image();
        const QImage zoom = Draw(GraphKind::Zoom).Image();
        store.Curves[1].Points[10'005].Value += height;
        EXPECT_EQ(Draw(GraphKind::Full).Image() != full, inFull) << speed << " " << height;
        EXPECT_EQ(Draw(GraphKind::Zoom).Image() != zoom, inZoom) << speed << " " << height;
    }
}

TEST_F(ScreenGraphTest, ArrowsPointAtTheirSamplesAndTheLastPlacedIsFilled) {
    support::AddGauge(store, {{0, 55, 55, 55, 99}});
    store.LeftArrowIndex = 1;
    store.RightArrowIndex = 3;
    store.Highlight = Arrow::Right;
    const PlotMap map{Graph(GraphKind::Full).PlotRect(), {0, 4}, {0, 100}};
    const auto colorBeside = [&](int sample, int dx) {
        return Draw(GraphKind::Full).Image().pixelColor(map.At(store.Curves[1].Points[sample]) + QPoint(dx, -2));
    };
    EXPECT_EQ(colorBeside(3, 5), Qt::black);
    EXPECT_EQ(colorBeside(1, -5), Qt::white);
    store.Highlight = Arrow::Left;
    EXPECT_EQ(colorBeside(1, -5), Qt::black);
    store.Scope = SelectionScope::AllCurves;
    EXPECT_EQ(colorBeside(1, -5), Qt::white);
}

TEST_F(ScreenGraphTest, TheZoomGraphShowsOnlyTheInfoPointsInItsView) {
    support::AddGauge(store, {{10, 20, 90, 30}});
    for (const int sample : {0, 1, 2}) support::AddInfoPoint(store, 1, sample, QString("point %1").arg(sample));
    store.ZoomStart = 0.5;
    store.GraphScales[1].ZoomMax = 50;
    EXPECT_THAT(Draw(GraphKind::Full).Words(), IsSupersetOf({"point 0", "point 1", "point 2"}));
    EXPECT_EQ(Draw(GraphKind::Zoom).Words().filter("point"), QStringList{"point 1"});
}

TEST(InfoLabelBox, IsPushedBackIntoThePlot) {
    const auto corner = [](QPoint offset) {
        return InfoLabelBox({150, 110}, offset, {40, 20}, {50, 10, 300, 200}).topLeft();
    };
    EXPECT_EQ(corner({10, -50}), QPoint(160, 40));
    EXPECT_EQ(corner({-500, -500}), QPoint(52, 12));
    EXPECT_EQ(corner({500, 500}), QPoint(308, 188));
}

TEST_F(ScreenGraphTest, SurvivesStaleIndicesEmptyRangesAndFarCoordinates) {
    constexpr double Huge = std::numeric_limits<double>::max();
    support::AddGauge(store, {{1, 2, 3}, {4, 5, 6}});
    support::AddInfoPoint(store, 1, 1).LabelX = std::numeric_limits<int>::max();
    store.LeftArrowIndex = store.RightArrowIndex = 1;
    store.ZoomLevel = 2;
    const std::vector<std::function<void()>> faults = {
        [&] { store.LeftArrowIndex = store.SelectedInfoPoint = 99; },
        [&] { store.ActiveCurve = store.InfoPoints[0].CurveIndex = 99; },
        [&] { store.InfoPoints[0].PointIndex = -5; },
        [&] { store.Curves.pop_back(); },
        [&] { store.Curves[1].Points.clear(); },
        [&] { store.GraphScales.resize(1); },
        [&] { store.ZoomEnd = store.ZoomStart; },
        [&] { store.ZoomEnd = 1e-300; },
        [&] { store.GraphScales[1].ZoomMax = store.GraphScales[1].FullMax = store.GraphScales[1].FullMin; },
        [&] {
            store.Curves[1].Points[1] = {Huge, -Huge};
        },
        [&] {
            store.GraphScales[1].FullMin = store.FullStart = -(store.GraphScales[1].FullMax = store.FullEnd = Huge);
        },
        [&] {
            size = {1, 1};
        },
    };
    const CurveStore sound = store;
    for (const auto& fault : faults) {
        store = sound;
        fault();
        for (const int speed : {DrawSpikes, DrawAllPoints}) {
            prefs.DrawSpeed = speed;
            prefs.RealTimeFormat = speed == DrawSpikes;
            for (const GraphKind kind : {GraphKind::Full, GraphKind::Zoom}) EXPECT_FALSE(Draw(kind).Image().isNull());
        }
    }
}

}  // namespace
}  // namespace graph
