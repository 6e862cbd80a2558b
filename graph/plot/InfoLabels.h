#pragma once

#include <functional>

#include "graph/plot/Plot.h"
#include "platform/canvas/Canvas.h"

namespace graph {

struct InfoLabelStyle {
    /// The plot box in whose pixels the labels' offsets count. If it is empty they are taken as they are.
    QSize OffsetBase;
    /// How much larger than its text a box is.
    int Pad = 5;
    int DotRadius = 2;
    int DotPenWidth = 3;
    bool FilledDot = false;
    /// Of the leader line and of the box's frame.
    int LineWidth = 1;
    bool InColor = true;
    /// Otherwise the text is black.
    bool TextLikeFrame = false;
    /// The info point whose label is inverted.
    int Selected = -1;
};

using InfoPointFilter = std::function<bool(const TCurvePoint& sample, const PlotCurve& curve)>;

/// The box of a label at `offset` from `point`, pushed back into the plot box.
QRect InfoLabelBox(QPoint point, QPoint offset, QSize size, const QRect& plotBox);

/// Dot, leader line and label of each info point that is on a curve of the plot and that `shown` accepts.
void DrawInfoLabels(platform::Canvas& canvas, const Plot& plot, const CurveStore& store, const InfoLabelStyle& style,
                    const InfoPointFilter& shown);

}  // namespace graph
