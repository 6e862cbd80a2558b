#include "graph/gradient/ReportGradientChart.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "graph/gradient/DepthPlot.h"
#include "graph/plot/Dashes.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

/// A printer's thin dotted line is barely visible, so it is drawn several times side by side: this many times on
/// either side of the middle one.
constexpr int PrimarySpread = 1;
constexpr int SecondarySpread = 2;
constexpr int PerfSpread = 3;

class Chart {
public:
    Chart(platform::Canvas& canvas, const TGradientCurve& gradient, const QRect& outer,
          const ReportChartOptions& options)
        : canvas(canvas),
          gradient(gradient),
          options(options),
          outer(outer),
          area(PlotArea()),
          plot(canvas, gradient, area, options.Locale) {}

    void Draw() {
        if (area.isEmpty()) return;
        std::vector<ValueAxis> axes = plot.Axes();
        for (ValueAxis& axis : axes) {
            if (!options.PrintColor) axis.Color = Qt::black;
        }
        const bool perfs = options.MidPerfs && !gradient.ExtraPoints.empty();

        DrawGrid();
        if (!gradient.Points.empty()) {
            const platform::ClipScope clip(canvas, area.adjusted(-1, -1, 2, 2));
            if (perfs) DrawPerforations();
            for (const ValueAxis& axis : axes) {
                DrawConstruction(axis);
                DrawMeasured(axis);
            }
        }
        canvas.SetPen(Qt::black, 4);
        canvas.Rectangle(area.adjusted(-2, -2, 2, 2));
        plot.DrawDepthLabels(10);
        for (const ValueAxis& axis : axes) DrawScale(axis);
        plot.DrawDepthCaption(area.left() - DepthLabelRoom() - Lines(1));
        if (perfs) DrawPerfLegend();
    }

private:
    int Lines(double count) const { return platform::Trunc(count * canvas.TextHeight()); }
    /// A screen pixel in the page's units, by which dots and dashes are measured. The small font is nine high.
    int Pixel() const { return std::max(options.Font.pixelSize() / 9, 1); }
    int Blanks(int count) const { return canvas.TextWidth(QString(count, u' ')); }

    /// Left of the plot: the widest depth label, which has thousands separators, with a gap for the caption.
    int DepthLabelRoom() const {
        return std::max(canvas.TextWidth("I." + DepthLabelAt(gradient, 0, options.Locale)),
                        canvas.TextWidth("I." + DepthLabelAt(gradient, 10, options.Locale)));
    }

    /// The depth labels and their caption stand left of the plot, and the last value labels are centred on its right
    /// edge: all of them stay inside the chart, which may reach the edge of the paper. Absurd values get no more
    /// room than a plot can spare.
    QRect PlotArea() const {
        const int labelWidth = std::max({canvas.TextWidth(ValueLabel(gradient.MinTVD, options.Locale)),
                                         canvas.TextWidth(ValueLabel(gradient.MaxTVD, options.Locale)),
                                         std::min(DepthLabelRoom(), outer.width() / 4)});
        int lastLabel = canvas.TextWidth(ValueLabel(gradient.MaxPrimary, options.Locale));
        if (gradient.HasSecondary) {
            lastLabel = std::max(lastLabel, canvas.TextWidth(ValueLabel(gradient.MaxSecondary, options.Locale)));
        }
        const int rightRoom = std::max(canvas.TextWidth("I"), std::min(lastLabel / 2 + 1, outer.width() / 8));
        return outer.adjusted(labelWidth + Lines(1), Lines(4), -rightRoom, -Lines(gradient.HasSecondary ? 3 : 1));
    }

    void DrawGrid() {
        canvas.SetDottedPen(DepthGridColor, Pixel());
        for (int i = 1; i < 10; ++i) {
            plot.LineAcross(area.top() + i * (area.height() / 10));
            plot.LineDown(i);
        }
    }

    void DrawBundle(QPoint from, QPoint to, Qt::PenStyle style, int spread, QPoint step = {0, 1}) {
        for (const Polyline& dash : Dashed({from, to}, style, 1, Pixel())) {
            for (int i = -spread; i <= spread; ++i) canvas.Line(dash.front() + step * i, dash.back() + step * i);
        }
    }

    void DrawSegment(const ValueAxis& axis, QPoint from, QPoint to, Qt::PenStyle style) {
        const QPointF span = to - from;
        const double limit = axis.Max == axis.Min ? 0 : (gradient.MaxTVD - gradient.MinTVD) / (axis.Max - axis.Min);
        const bool steep = span.x() == 0 || std::abs(span.y() / span.x()) > std::abs(limit);
        canvas.SetPen(axis.Color);
        DrawBundle(from, to, style, axis.Secondary ? SecondarySpread : PrimarySpread,
                   steep ? QPoint(1, 0) : QPoint(0, 1));
    }

    void DrawGradientMarker(const ValueAxis& axis, QPoint at) {
        const int size = platform::Trunc(area.width() * 0.007);
        canvas.SetPen(axis.Color, 3);
        canvas.Ellipse({at.x() - size / 2, at.y() - size, size / 2 * 2, size * 2}, Qt::white);
    }

    void DrawPerforations() {
        canvas.SetPen(PerfColor);
        for (const TGradientPoint& perforation : gradient.ExtraPoints) {
            const int y = plot.Y(perforation.TVD);
            DrawBundle({area.left(), y}, {area.right(), y}, Qt::DashDotLine, PerfSpread);
        }
    }

    /// Dotted lines that lead to a phase change from the second point before it, and on to the second after it.
    void DrawConstruction(const ValueAxis& axis) {
        const GradientPoints& points = gradient.Points;
        QPoint current = plot.Position(axis, points[0]);
        DrawGradientMarker(axis, current);
        for (size_t i = 1; i < points.size(); ++i) {
            if (i + 1 < points.size() && (points[i - 1].PhaseChange || points[i + 1].PhaseChange)) continue;
            const QPoint next = plot.Position(axis, points[i]);
            DrawSegment(axis, current, next, Qt::DotLine);
            DrawGradientMarker(axis, next);
            current = next;
        }
    }

    void DrawMeasured(const ValueAxis& axis) {
        QPoint current = plot.Position(axis, gradient.Points[0]);
        DrawGradientMarker(axis, current);
        for (const TGradientPoint& point : std::span(gradient.Points).subspan(1)) {
            if (point.PhaseChange) continue;
            const QPoint next = plot.Position(axis, point);
            if (axis.Secondary) {
                DrawSegment(axis, current, next, Qt::DashLine);
            } else {
                canvas.Line(current, next);
            }
            DrawGradientMarker(axis, next);
            current = next;
        }
        canvas.Line(current, current + QPoint(1, 1));
    }

    void DrawScale(const ValueAxis& axis) {
        const int top = area.top();
        const int bottom = top + area.height();
        const AxisLines lines = axis.Secondary
                                    ? AxisLines{bottom + Lines(0.3), bottom + Lines(1.5), bottom + Lines(2.5)}
                                    : AxisLines{top - Lines(1.3), top - Lines(3.5), top - Lines(2.5)};
        const int x = plot.DrawValueScale(axis, lines, plot.IsWideFor(gradient.MaxPrimary), false);
        if (axis.Secondary) {
            canvas.SetPen(axis.Color);
            DrawBundle({x + Blanks(2), bottom + Lines(2)}, {x + Blanks(19), bottom + Lines(2)}, Qt::DashLine,
                       SecondarySpread);
        } else {
            canvas.SetPen(axis.Color, 2);
            canvas.Line({x + Blanks(2), top - Lines(3)}, {x + Blanks(24), top - Lines(3)});
        }
    }

    void DrawPerfLegend() {
        const int top = outer.top() + outer.height();
        const int y = top + canvas.TextHeight() / 2;
        QFont bold = options.Font;
        bold.setBold(true);
        canvas.SetFont(bold);
        const int x = plot.DrawPerfLegend(outer.left(), top);
        canvas.SetPen(PerfColor);
        DrawBundle({x + Blanks(1), y}, {x + Blanks(19), y}, Qt::DashDotLine, PerfSpread);
    }

    platform::Canvas& canvas;
    const TGradientCurve& gradient;
    const ReportChartOptions& options;
    const QRect outer;
    const QRect area;
    const DepthPlot plot;
};

}  // namespace

void DrawReportGradientChart(platform::Canvas& canvas, const TGradientCurve& gradient, QRect area,
                             const ReportChartOptions& options) {
    canvas.SetFont(options.Font);
    Chart(canvas, gradient, area, options).Draw();
}

}  // namespace graph
