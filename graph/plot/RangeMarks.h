#pragma once

#include "graph/plot/Plot.h"
#include "platform/canvas/Canvas.h"

namespace graph {

/// The range arrows on the active curve, or in the scope AllCurves their lines alone.
void DrawArrows(platform::Canvas& canvas, const Plot& plot, const CurveStore& store);

/// Outlines in the full graph what the zoom graph shows, by the limits of the first axis.
void DrawZoomRect(platform::Canvas& canvas, const Plot& plot, const CurveStore& store);

}  // namespace graph
