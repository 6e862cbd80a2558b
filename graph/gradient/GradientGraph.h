#pragma once

#include <QRect>

#include "graph/gradient/GradientState.h"
#include "platform/canvas/Canvas.h"
#include "platform/text/Locale.h"

// The graph of the gradient window.
namespace graph {

/// Rows of the gradient table and of the perforation grid; -1 for none.
struct GradientSelection {
    int SelectedPoint = -1;
    int SelectedPerf = -1;
};

/// The plot's place in a graph of this size, inside its scales. Width and height are multiples of 10.
QRect GradientPlotArea(QSize size);

void DrawGradientGraph(platform::Canvas& canvas, QSize size, const GradientState& state, GradientSelection selection,
                       const platform::Locale& locale);

/// The row of the table whose point is nearest to a position, measured in the units of value and depth; -1 if there
/// are no points.
int NearestPoint(const GradientState& state, const QRect& plotArea, QPoint position);

}  // namespace graph
