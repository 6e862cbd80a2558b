#pragma once

#include <optional>
#include <vector>

#include "graph/plot/Plot.h"
#include "platform/canvas/Canvas.h"

namespace graph {

using Polyline = std::vector<QPoint>;

/// Which samples of a curve become vertices. Unless AllPoints is set, they are the first of each column and the spikes.
struct TraceRules {
    bool AllPoints = false;
    /// A sample is a spike if it differs from the next by more than this.
    std::optional<double> Jitter;
    /// The time range holds the whole curve, and the line ends on its last sample. Otherwise the line comes in from
    /// the sample before the range and runs out to the one after it.
    bool WholeCurve = false;
};

struct Trace {
    /// One line, unless it strays far from the box. No column has more than four vertices.
    std::vector<Polyline> Lines;
    /// The samples in the range, if they are few enough to be marked one by one.
    std::vector<QPoint> SparseSamples;
};

/// One pass over the samples. Missing ones are bridged. An empty box or range gives nothing.
Trace TraceCurve(const TCurve& curve, const PlotMap& map, const TraceRules& rules);

/// A square around each of the sparse samples, in the canvas's pen.
void DrawSampleMarks(platform::Canvas& canvas, const Trace& trace, int radius);

}  // namespace graph
