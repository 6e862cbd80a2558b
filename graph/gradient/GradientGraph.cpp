#include "graph/gradient/GradientGraph.h"

#include <algorithm>
#include <cmath>

#include "graph/gradient/DepthPlot.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

constexpr int FontHeight = 11;
constexpr int SampleLineLength = 40;

Qt::PenStyle LineStyleOf(const ValueAxis& axis) {
    return axis.Secondary ? Qt::DashLine : Qt::SolidLine;
}

class Graph {
public:
    Graph(platform::Canvas& canvas, const QRect& area, const GradientState& state, const platform::Locale& locale)
        : canvas(canvas),
          area(area),
          state(state),
          gradient(state.Gradient),
          plot(canvas, gradient, area, locale),
          axes(plot.Axes()) {}

    void DrawGraphFrame() {
        canvas.SetPen(Qt::black, 2);
        canvas.Rectangle(area.adjusted(-1, -1, 2, 2));
        plot.DrawDepthLabels(5);
        for (const ValueAxis& axis : axes) DrawScale(axis);
        plot.DrawDepthCaption(0);
        if (state.PerfPoints.empty()) return;
        const int end = plot.DrawPerfLegend(6, Bottom() + Lines(2));
        DrawSampleLine({end + 4, Bottom() + Lines(2.5)}, PerfColor, Qt::DashDotLine);
    }

    void DrawGraphGrid() {
        canvas.SetDottedPen(DepthGridColor, 1);
        const int steps = plot.IsTall() ? 10 : 5;
        for (int i = 0; i <= steps; ++i) plot.LineAcross(area.top() + i * (area.height() / steps));
        for (int i = 1; i <= 10; ++i) plot.LineDown(i);
    }

    void DrawGraphCurves(GradientSelection selection) {
        for (const ValueAxis& axis : axes) DrawChain(axis, gradient.ExtraPoints, Qt::DotLine, true);

        canvas.SetPen(PerfColor, 1, Qt::DashDotLine);
        for (int i = 0; i < std::ssize(state.PerfPoints); ++i) {
            const int y = plot.Y(state.PerfPoints[i].TVD);
            plot.LineAcross(y);
            if (i == selection.SelectedPerf) plot.LineAcross(y + 1);
        }

        for (const ValueAxis& axis : axes) DrawChain(axis, gradient.Points, LineStyleOf(axis), false);

        if (selection.SelectedPoint < 0 || selection.SelectedPoint >= std::ssize(state.Shown())) return;
        for (const ValueAxis& axis : axes) {
            DrawArrow(plot.Position(axis, state.Shown()[selection.SelectedPoint]), selection.SelectedPoint == 0);
        }
    }

private:
    int Lines(double count) const { return platform::Trunc(count * canvas.TextHeight()); }
    int Bottom() const { return area.top() + area.height(); }

    void DrawSampleLine(QPoint start, const QColor& color, Qt::PenStyle style) {
        canvas.SetPen(color, 1, style);
        canvas.Line(start, start + QPoint(SampleLineLength, 0));
    }

    void DrawScale(const ValueAxis& axis) {
        const int top = area.top() - 3;
        const AxisLines lines = axis.Secondary ? AxisLines{Bottom() + 3, Bottom() + Lines(1.3), Bottom() + Lines(2.3)}
                                               : AxisLines{top - Lines(1), top - Lines(3), top - Lines(2)};
        const bool allLabels = plot.IsWideFor(gradient.MaxPrimary) && plot.IsWideFor(gradient.MaxSecondary);
        const int x = plot.DrawValueScale(axis, lines, allLabels, true) + 5;
        const int y = axis.Secondary ? Bottom() + Lines(1.8) : area.top() - Lines(2.8);
        DrawSampleLine({x, y}, axis.Color, LineStyleOf(axis));
    }

    void DrawChain(const ValueAxis& axis, const GradientPoints& points, Qt::PenStyle style, bool linkOnlyComputed) {
        std::vector<QPoint> linked;
        for (const TGradientPoint& point : points) {
            if (linked.empty() || point.Computed || !linkOnlyComputed) linked.push_back(plot.Position(axis, point));
        }
        canvas.SetPen(axis.Color, 1, style);
        canvas.Polyline(linked);
        canvas.SetPen(axis.Color);
        for (const TGradientPoint& point : points) DrawPointMarker(plot.Position(axis, point));
    }

    void DrawPointMarker(QPoint centre) { canvas.Ellipse({centre - QPoint(5, 5), QSize(10, 10)}, Qt::white); }

    void DrawArrow(QPoint tip, bool fromBelow) {
        std::vector<QPoint> outline = {{0, 0}, {-7, 8}, {-3, 8}, {-4, 26}, {4, 26}, {3, 8}, {7, 8}};
        for (QPoint& corner : outline) corner = fromBelow ? tip + corner : tip - corner;
        canvas.SetPen(Qt::black);
        canvas.Polygon(outline, Qt::black);
    }

    platform::Canvas& canvas;
    const QRect area;
    const GradientState& state;
    const TGradientCurve& gradient;
    const DepthPlot plot;
    const std::vector<ValueAxis> axes;
};

}  // namespace

QRect GradientPlotArea(QSize size) {
    const auto inTens = [](int length) { return std::max(length / 10 * 10, 10); };
    return {59, 42, inTens(size.width() - 63), inTens(size.height() - 85)};
}

void DrawGradientGraph(platform::Canvas& canvas, QSize size, const GradientState& state, GradientSelection selection,
                       const platform::Locale& locale) {
    canvas.FillRect({QPoint(), size}, Qt::white);
    canvas.SetFont(platform::MakeFont("Verdana", FontHeight));
    const QRect area = GradientPlotArea(size);
    Graph graph(canvas, area, state, locale);
    graph.DrawGraphFrame();
    const platform::ClipScope clip(canvas, area);
    graph.DrawGraphGrid();
    graph.DrawGraphCurves(selection);
}

int NearestPoint(const GradientState& state, const QRect& plotArea, QPoint position) {
    const TGradientCurve& gradient = state.Gradient;
    if (gradient.Points.empty()) return -1;
    const QPointF offset = position - plotArea.topLeft();
    const double value =
        gradient.MinPrimary + offset.x() / plotArea.width() * (gradient.MaxPrimary - gradient.MinPrimary);
    const double tvd = gradient.MinTVD + offset.y() / plotArea.height() * (gradient.MaxTVD - gradient.MinTVD);
    const auto nearest = std::ranges::min_element(state.Shown(), {}, [&](const TGradientPoint& point) {
        return std::abs(point.Primary - value) + std::abs(point.TVD - tvd);
    });
    return static_cast<int>(nearest - state.Shown().begin());
}

}  // namespace graph
