#include "graph/plot/PaperGraph.h"

#include "graph/plot/Dashes.h"

namespace graph {
namespace {

using platform::Canvas;

/// What counts as a spike, as a share of the axis's full span.
constexpr double Jitter = 0.05;

void DrawCurveLine(Canvas& canvas, const TCurve& curve, const Polyline& line, const CurvePens& pens) {
    const int width = pens.InColor ? pens.ColorWidth : pens.BlackFactor * std::max(curve.PenWidth, 1);
    canvas.SetPen(pens.Ink(curve.Color), width);
    for (const Polyline& dash : Dashed(line, pens.InColor ? Qt::SolidLine : curve.PenStyle, width, pens.Pixel)) {
        canvas.Polyline(dash);
    }
}

void DrawContents(Canvas& canvas, const Plot& plot, const CurveStore& store, const PaperStyle& style) {
    const platform::ClipScope clip(canvas, plot.Box);
    for (const PlotCurve& shown : plot.Curves) {
        const TCurve& curve = store.Curves[shown.Index];
        const TGraphScale& scale = *store.ScaleOf(shown.Index);
        const Trace trace =
            TraceCurve(curve, plot.MapOf(shown), {.Jitter = std::abs(scale.FullMax - scale.FullMin) * Jitter});
        for (const Polyline& line : trace.Lines) DrawCurveLine(canvas, curve, line, style.Pens);
        if (style.SampleMarkRadius == 0) continue;
        canvas.SetPen(style.Pens.Ink(curve.Color), style.SampleMarkRadius / 10 + 2);
        DrawSampleMarks(canvas, trace, style.SampleMarkRadius);
    }
    DrawInfoLabels(canvas, plot, store, style.InfoLabels, style.ShowsInfoPoint);
}

void DrawTimeAxis(Canvas& canvas, const Plot& plot, const PlotSource& source, const PaperStyle& style) {
    const bool dates = source.Prefs.RealTimeFormat;
    const int secondLine = plot.Bottom() + 3 * style.Values.LineHeight / 2;
    DrawTimeLabels(canvas, plot, source,
                   {.EveryLine = dates ? style.DatesOnEveryLine : NumbersFitEveryLine(canvas, plot),
                    .Top = plot.Bottom() + style.Values.LineHeight / 2,
                    .DateTop = secondLine});
    if (dates || !style.TimeTitle) return;
    const QString title = ElapsedTimeTitle(source.Store);
    canvas.TextOut(plot.Box.x() + (plot.Box.width() - canvas.TextWidth(title)) / 2, secondLine, title);
}

}  // namespace

void DrawPaperGraph(Canvas& canvas, const Plot& plot, const QRect& area, const PlotSource& source,
                    const PaperStyle& style) {
    if (plot.Box.isEmpty()) return;
    canvas.SetDottedPen(style.GridColor, style.Pens.Pixel);
    DrawGrid(canvas, plot, canvas.TextHeight() / 2);
    if (area.width() > MinGraphWidth && area.height() > MinGraphHeight) DrawContents(canvas, plot, source.Store, style);
    DrawTimeAxis(canvas, plot, source, style);
    DrawValueAxes(canvas, plot, source.Locale, style.Values, area.x(), area.x() + area.width());
    canvas.SetPen(Qt::black, style.FrameWidth);
    canvas.Rectangle(plot.Box.adjusted(-1, 0, 1, 1));
}

void DrawLegendName(Canvas& canvas, const TCurve& curve, const QRect& box, int sampleEnd, const CurvePens& pens) {
    canvas.SetTextColor(pens.Ink(curve.Color));
    canvas.TextOut(box.x(), box.y(), u' ' + curve.Name);
    if (pens.InColor) return;
    const int middle = box.y() + box.height() / 2;
    DrawCurveLine(canvas, curve, {{box.x() + box.width(), middle}, {sampleEnd, middle}}, pens);
}

}  // namespace graph
