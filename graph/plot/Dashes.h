#pragma once

#include "graph/plot/Tracer.h"

namespace graph {

/// Cuts a line into the dashes of a pen style, to be drawn with a solid pen of this width. `pixel` is the length of
/// a screen pixel in the line's units.
///
/// A pen lays its pattern along the line, and so fills a noisy stretch into a solid band. Here the pattern runs
/// along the time axis wherever the line merely jitters up and down.
std::vector<Polyline> Dashed(const Polyline& line, Qt::PenStyle style, int width, int pixel);

}  // namespace graph
