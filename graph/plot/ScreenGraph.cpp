#include "graph/plot/ScreenGraph.h"

#include "graph/plot/InfoLabels.h"
#include "graph/plot/RangeMarks.h"
#include "graph/plot/Tracer.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

using platform::Canvas;

constexpr int PlotTop = 8;
/// Of the graph's height, this much is not the plot box's.
constexpr int LabelRoom = 50;
constexpr int SampleMarkRadius = 5;

/// What counts as a spike, as a share of the axis's full span.
constexpr double FullJitter = 0.01;
constexpr double ZoomJitter = 0.004;

}  // namespace

ScreenGraph::ScreenGraph(const PlotSource& source, GraphKind kind, QSize size)
    : source(source), kind(kind), size(size), metrics(Font()), plot(PlotOf(source.Store, kind)) {
    if (IsFull()) {
        legend = LegendRows(plot, source.Store);
        legendWidth = LegendWidth(legend, Font(), "   :", {});
    }
    const int left = SideWidth(true);
    const int stackedLabels = metrics.height() * std::max(plot.AxisCount(true), plot.AxisCount(false));
    plot.Box = {left, PlotTop, WholeCells(size.width() - left - SideWidth(false) - legendWidth),
                WholeCells(size.height() - std::max(LabelRoom, stackedLabels))};
}

QFont ScreenGraph::Font() {
    return platform::MakeFont("Verdana", 11);
}

ValueLabelStyle ScreenGraph::ValueStyle() const {
    return {.Decimals = IsFull() ? 0 : 3,
            .LineHeight = metrics.height(),
            .Rise = PlotTop,
            .TitleRise = PlotTop,
            .Counting = plot.Time.Max == 0};
}

int ScreenGraph::SideWidth(bool onLeft) const {
    // One digit more than the limits have, so that zooming seldom moves the box.
    const double magnitude = 10 * GreatestOnSide(plot, onLeft, [this](int index) {
                                 const TCurve& curve = source.Store.Curves[index];
                                 return std::max(std::abs(curve.ScaleMax), std::abs(curve.ScaleMin));
                             });
    const ValueLabelStyle style = ValueStyle();
    const int labels = metrics.horizontalAdvance(platform::FormatNumber(magnitude, 9, style.Decimals, source.Locale));
    const int gap = !onLeft ? 0 : IsFull() ? 5 : 3;
    return std::max(labels + metrics.height() * plot.AxisCount(onLeft) + gap,
                    ValueAxesWidth(metrics, plot, source.Locale, style, onLeft));
}

QRect ScreenGraph::LegendRowRect(int row) const {
    return {size.width() - legendWidth, (row + 1) * metrics.height(), legendWidth, metrics.height()};
}

QRect ScreenGraph::LabelRect(int curve) const {
    const auto row = std::ranges::find(legend, curve, &LegendRow::Curve);
    return curve > 0 && row != legend.end() ? LegendRowRect(static_cast<int>(row - legend.begin())) : QRect();
}

bool ScreenGraph::ShowsCurves() const {
    return plot.Time.Max > plot.Time.Min && size.width() > MinGraphWidth && size.height() > MinGraphHeight &&
           !plot.Box.isEmpty();
}

void ScreenGraph::DrawFrame(Canvas& canvas) const {
    canvas.FillRect({{}, size}, FrameBackColor);
    canvas.SetFont(Font());
    canvas.SetDottedPen(GridLineColor, 1);
    DrawGrid(canvas, plot, 0);

    const int left = plot.Box.x() - 1;
    const int right = plot.Right() + 1;
    const int bottom = plot.Bottom() + 1;
    canvas.SetPen(Qt::black, 2);
    canvas.Polyline(Polyline{{left, PlotTop}, {left, bottom}, {right, bottom}, {right, PlotTop}});

    DrawTimeAxis(canvas);
    DrawValueAxes(canvas, plot, source.Locale, ValueStyle(), 0, size.width() - legendWidth);
    if (IsFull() && source.Store.HasCurves()) DrawLegend(canvas);
}

void ScreenGraph::DrawTimeAxis(Canvas& canvas) const {
    const bool datesFit = IsFull() ? DatesFitEveryLine(canvas, plot, source.Locale) : plot.Box.width() > 800;
    DrawTimeLabels(canvas, plot, source,
                   {.EveryLine = source.Prefs.RealTimeFormat ? datesFit : plot.Box.width() > 600,
                    .Top = size.height() - 34,
                    .DateTop = size.height() - 18,
                    .CutToHundredths = true});
    if (source.Prefs.RealTimeFormat) return;
    const QString title = ElapsedTimeTitle(source.Store);
    canvas.TextOut(std::min(size.width() / 2 - 35, size.width() - canvas.TextWidth(title)), size.height() - 15, title);
}

void ScreenGraph::DrawLegend(Canvas& canvas) const {
    const int left = size.width() - legendWidth;
    DrawLegendHeading(canvas, left, legendWidth, 0);
    int index = 0;
    for (const LegendRow& row : legend) {
        const QRect rect = LegendRowRect(index++);
        canvas.SetTextColor(row.Color);
        if (row.Curve == 0) {
            BoldTextOut(canvas, left, rect.y(), "   " + row.Text + u':');
            continue;
        }
        if (row.Curve == source.Store.ActiveCurve) {
            canvas.FillRect(rect, row.Color);
            canvas.SetTextColor(Qt::white);
        }
        canvas.TextRect(rect, row.Text);
    }
    const int bottom = LegendRowRect(index).y();
    canvas.SetPen(Qt::black);
    canvas.Polyline(Polyline{{left - 1, 0}, {left - 1, bottom}, {size.width(), bottom}});
}

void ScreenGraph::DrawCurves(Canvas& canvas) const {
    if (!ShowsCurves()) return;
    const platform::ClipScope clip(canvas, plot.Box);
    for (const PlotCurve& shown : plot.Curves) {
        const TCurve& curve = source.Store.Curves[shown.Index];
        const TGraphScale& scale = *source.Store.ScaleOf(shown.Index);
        TraceRules rules{.AllPoints = source.Prefs.DrawSpeed == DrawAllPoints, .Jitter = {}, .WholeCurve = IsFull()};
        if (source.Prefs.DrawSpeed == DrawSpikes) {
            rules.Jitter = std::abs(scale.FullMax - scale.FullMin) * (IsFull() ? FullJitter : ZoomJitter);
        }
        const Trace trace = TraceCurve(curve, plot.MapOf(shown), rules);
        canvas.SetPen(curve.Color, source.Prefs.LineWidth);
        for (const Polyline& line : trace.Lines) canvas.Polyline(line);
        if (!IsFull()) DrawSampleMarks(canvas, trace, SampleMarkRadius);
    }
}

void ScreenGraph::DrawMarks(Canvas& canvas, bool withZoomRect) const {
    if (!ShowsCurves()) return;
    const platform::ClipScope clip(canvas, plot.Box);
    if (plot.Find(source.Store.ActiveCurve)) {
        DrawArrows(canvas, plot, source.Store);
        if (IsFull() && withZoomRect) DrawZoomRect(canvas, plot, source.Store);
    }
    InfoLabelStyle style;
    style.Selected = source.Store.SelectedInfoPoint;
    canvas.SetFont(Font());
    DrawInfoLabels(canvas, plot, source.Store, style, [this](const TCurvePoint& sample, const PlotCurve& curve) {
        return IsFull() ||
               (sample.Time >= plot.Time.Min && sample.Time < plot.Time.Max && Within(sample.Value, curve.Range));
    });
}

}  // namespace graph
