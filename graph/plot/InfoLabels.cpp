#include "graph/plot/InfoLabels.h"

#include "platform/text/Numbers.h"

namespace graph {
namespace {

/// Between a box that was pushed back and the edge of the plot.
constexpr int EdgeGap = 2;

/// Where a stretch of `length` that should begin at `start` does begin, within 0 to `room`.
int PushedInside(int start, int length, int room) {
    if (start + length >= room) start = room - EdgeGap - length;
    return start < 1 ? EdgeGap : start;
}

QPoint OffsetOf(const TInfoPoint& point, const QRect& box, QSize base) {
    constexpr double Far = 1e6;
    const auto scaled = [&](double offset, int from, int to) {
        return platform::Trunc(std::clamp(base.isEmpty() ? offset : offset * to / from, -Far, Far));
    };
    return {scaled(point.LabelX, base.width(), box.width()), scaled(point.LabelY, base.height(), box.height())};
}

void DrawInfoLabel(platform::Canvas& canvas, const QRect& plotBox, QPoint at, const TInfoPoint& point,
                   const InfoLabelStyle& style, bool selected) {
    const QColor color = style.InColor ? point.Color : Qt::black;
    const QPoint radius(style.DotRadius, style.DotRadius);
    canvas.SetPen(color, style.DotPenWidth);
    canvas.Ellipse({at - radius, at + radius}, style.FilledDot ? QBrush(color) : QBrush());

    const QSize size(canvas.TextWidth(point.LabelText) + style.Pad, canvas.TextHeight() + style.Pad);
    const QRect box = InfoLabelBox(at, OffsetOf(point, plotBox, style.OffsetBase), size, plotBox);
    canvas.SetPen(color, style.LineWidth);
    canvas.Line(at, {box.right() + 1 < at.x() ? box.right() : box.left(),
                     box.bottom() + 1 < at.y() ? box.bottom() : box.top()});

    canvas.Rectangle(box, selected ? Qt::black : Qt::white);
    canvas.SetTextColor(selected ? Qt::white : style.TextLikeFrame ? color : Qt::black);
    canvas.TextOut(box.x() + style.Pad / 2, box.y() + style.Pad / 2, point.LabelText);
}

}  // namespace

QRect InfoLabelBox(QPoint point, QPoint offset, QSize size, const QRect& plotBox) {
    const QPoint bottomLeft = point + offset - plotBox.topLeft();
    const QPoint topLeft(PushedInside(bottomLeft.x(), size.width(), plotBox.width()),
                         PushedInside(bottomLeft.y() - size.height(), size.height(), plotBox.height()));
    return {plotBox.topLeft() + topLeft, size};
}

void DrawInfoLabels(platform::Canvas& canvas, const Plot& plot, const CurveStore& store, const InfoLabelStyle& style,
                    const InfoPointFilter& shown) {
    for (int index = 0; index < std::ssize(store.InfoPoints); ++index) {
        const TInfoPoint& point = store.InfoPoints[index];
        const PlotCurve* curve = plot.Find(point.CurveIndex);
        const TCurvePoint* sample = store.SampleOf(point);
        if (!curve || !sample || !shown(*sample, *curve)) continue;
        DrawInfoLabel(canvas, plot.Box, plot.MapOf(*curve).At(*sample), point, style, index == style.Selected);
    }
}

}  // namespace graph
