#include "graph/plot/RangeMarks.h"

#include <array>

namespace graph {
namespace {

void DrawTimeLine(platform::Canvas& canvas, const Plot& plot, int x) {
    canvas.SetPen(Qt::black, 1, Qt::DotLine);
    canvas.Line({x, plot.Box.top()}, {x, plot.Box.bottom()});
}

/// The left arrow points right, and the right one left. The one that was placed last is filled.
void DrawArrow(platform::Canvas& canvas, const Plot& plot, const CurveStore& store, Arrow arrow) {
    const bool left = arrow == Arrow::Left;
    const PlotCurve* curve = plot.Find(store.ActiveCurve);
    const TCurvePoint* sample = store.SampleAt(store.ActiveCurve, left ? store.LeftArrowIndex : store.RightArrowIndex);
    if (!curve || !sample) return;

    const QPoint tip = plot.MapOf(*curve).At(*sample);
    const bool filled = store.Highlight == arrow;
    const int shaft = filled ? 2 : 3;
    std::array<QPoint, 7> outline = {{{0, 0}, {6, -6}, {6, -shaft}, {12, -shaft}, {12, shaft}, {6, shaft}, {6, 6}}};
    for (QPoint& corner : outline) corner = tip + QPoint(left ? -corner.x() : corner.x(), corner.y());
    canvas.SetPen(Qt::black);
    canvas.Polygon(outline, filled ? QBrush(Qt::black) : QBrush());
    DrawTimeLine(canvas, plot, tip.x());
}

}  // namespace

void DrawArrows(platform::Canvas& canvas, const Plot& plot, const CurveStore& store) {
    if (store.Scope != SelectionScope::AllCurves) {
        DrawArrow(canvas, plot, store, Arrow::Right);
        DrawArrow(canvas, plot, store, Arrow::Left);
        return;
    }
    const PlotMap map{plot.Box, plot.Time, {}};
    for (const double time : {store.LeftArrowTime, store.RightArrowTime}) {
        if (time == -1 || time <= plot.Time.Min || time >= plot.Time.Max) continue;
        DrawTimeLine(canvas, plot, static_cast<int>(map.X(time)));
    }
}

void DrawZoomRect(platform::Canvas& canvas, const Plot& plot, const CurveStore& store) {
    if (store.ZoomLevel <= 1 || store.GraphScales.size() < 2) return;
    const TGraphScale& scale = store.GraphScales[1];
    if (scale.FullMax == scale.FullMin) return;
    const PlotMap map{plot.Box, plot.Time, {scale.FullMin, scale.FullMax}};
    const QPoint topLeft = map.At({.Value = scale.ZoomMax, .Time = store.ZoomStart});
    const QPoint bottomRight = map.At({.Value = scale.ZoomMin, .Time = store.ZoomEnd});
    canvas.SetPen(Qt::black, 1, Qt::DotLine);
    canvas.Rectangle({topLeft, bottomRight});
}

}  // namespace graph
