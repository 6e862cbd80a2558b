#include <gmock/gmock.h>

#include <QImage>

#include "graph/gradient/DepthPlot.h"
#include "graph/gradient/GradientGraph.h"
#include "graph/gradient/ReportGradientChart.h"
#include "tests/graph/gradient/Survey.h"

namespace graph {
namespace {

constexpr QSize Size(863, 485);
constexpr QColor Maroon(128, 0, 0);

QImage Drawn(const std::function<void(platform::Canvas&)>& draw) {
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::Canvas canvas(painter);
    draw(canvas);
    return image;
}

QImage GraphOf(const GradientState& state, GradientSelection selection = {}) {
    return Drawn([&](platform::Canvas& canvas) { DrawGradientGraph(canvas, Size, state, selection, {}); });
}

QImage ChartOf(const TGradientCurve& gradient, bool color, bool perfs) {
    return Drawn([&](platform::Canvas& canvas) {
        DrawReportGradientChart(canvas, gradient, {0, 0, 850, 450},
                                {platform::MakeFont("Arial", 12), color, perfs, {}});
    });
}

int Count(const QImage& image, const QColor& color, const QRect& rect = {QPoint(), Size}) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixel(x, y) == color.rgb() ? 1 : 0;
    }
    return count;
}

TEST(GradientGraph, PointsPerforationsAndTheArrowLieWhereTheScalesSay) {
    const GradientState state = support::SurveyWithInterface();
    const QRect area = GradientPlotArea(Size);
    ASSERT_EQ(area.size(), QSize(800, 400));
    // The scales run from 1000 to 2070 psi and from 500 to 4210 ft.
    const QPoint stop = area.topLeft() + QPoint(800 * 345 / 1070, 400 * 2100 / 3710);
    const QRect perfLine(area.left(), area.top() + 400 * 3300 / 3710, 800, 1);

    const QImage plain = GraphOf(state);
    EXPECT_GT(Count(plain, Qt::blue, {stop - QPoint(5, 5), QSize(10, 10)}), 20);
    EXPECT_GT(Count(plain, Maroon, perfLine), 300);
    EXPECT_EQ(Count(plain, Maroon, perfLine.translated(0, 1)), 0);
    EXPECT_EQ(Count(plain, Qt::black, area.adjusted(1, 1, -1, -1)), 0);

    EXPECT_EQ(NearestPoint(state, area, stop + QPoint(9, -9)), 4);
    const QImage selected = GraphOf(state, {4, 0});
    EXPECT_EQ(selected.pixelColor(stop - QPoint(0, 20)), Qt::black);
    EXPECT_GT(Count(selected, Maroon, perfLine.translated(0, 1)), 300);
}

TEST(GradientGraph, TheDepthLabelsFollowTheRangeAlsoAboveTheReference) {
    const std::tuple<double, double, const char*, const char*> cases[] = {
        {500, 4210, "500", "4,210"}, {-20, 0, "-20", "0"}, {0, 0, "0", "10"}};
    for (const auto& [min, max, top, bottom] : cases) {
        TGradientCurve gradient;
        gradient.MinTVD = min;
        gradient.MaxTVD = max;
        EXPECT_EQ(DepthLabelAt(gradient, 0, {}), top);
        EXPECT_EQ(DepthLabelAt(gradient, 10, {}), bottom);
    }
}

TEST(ReportGradientChart, ColourAndPerforationsAreChoices) {
    const GradientState state = support::SurveyWithInterface();
    TGradientCurve stored = state.Gradient;
    stored.Points = state.Shown();
    stored.ExtraPoints = state.PerfPoints;

    const QImage full = ChartOf(stored, true, true);
    const QImage plain = ChartOf(stored, false, false);
    for (const QColor& color : {QColor(Qt::blue), QColor(Qt::red), Maroon}) {
        EXPECT_GT(Count(full, color), 1000);
        EXPECT_EQ(Count(plain, color), 0);
    }
    stored.HasSecondary = false;
    EXPECT_EQ(Count(ChartOf(stored, true, true), Qt::red), 0);
}

TEST(GradientGraph, EmptyRangesAndAbsurdValuesAreDrawnSafely) {
    GradientState state = support::SurveyWithInterface();
    state.Gradient.ExtraPoints[3].TVD = 1e300;
    EXPECT_GT(Count(GraphOf(state, {3, -1}), Qt::blue), 500);
    state.Gradient.Points[1].Primary = -1e308;
    state.Gradient.Points[2].Primary = 1e308;
    Recalculate(state);
    state.Gradient.MaxTVD = state.Gradient.MinTVD;
    EXPECT_GT(Count(GraphOf(state), Qt::black), 1000);
    EXPECT_GT(Count(ChartOf(state.Gradient, true, true), Qt::black), 1000);
    EXPECT_GT(Count(ChartOf({}, true, true), Qt::black), 1000);
}

}  // namespace
}  // namespace graph
