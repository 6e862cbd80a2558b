#pragma once

#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>

#include "common/Records.h"
#include "platform/text/Progress.h"

// Edits of one curve. A range that the curve is too short for leaves it alone. A result that is not finite throws
// Overflow halfway, so the caller works on a copy.
namespace graph {

/// Sample indices, both included.
struct SampleRange {
    int First = 0;
    int Last = -1;
};

struct Overflow : std::range_error {
    Overflow() : std::range_error("overflow") {}
};

inline double Checked(double result) {
    if (!std::isfinite(result)) throw Overflow();
    return result;
}

/// Visits each of these curve indices, and reports the share of them that is done.
void ForEachCurve(std::span<const int> curves, const platform::Progress& progress,
                  const std::function<void(int)>& visit);

void StretchTime(TCurve& curve, double gain);
/// Moves the samples from `first` to the curve's end.
void ShiftTime(TCurve& curve, int first, double hours);

/// The extremes of a curve's samples, gaps left out. A curve of gaps keeps the ones it has.
void UpdateDataExtremes(TCurve& curve);

/// Both leave gaps as they are, widen the plot limits to hold the new values, and bring the extremes up to date.
void AddOffset(TCurve& curve, SampleRange range, double offset);
void MultiplyGain(TCurve& curve, SampleRange range, double gain);

/// The part of a range that has a whole smoothing window around each sample of a curve of this length.
SampleRange SmoothableRange(SampleRange range, int count);
/// A triangular mean over 17 samples. An edge higher than the threshold is smoothed less. The plot limits stay, the
/// extremes are brought up to date.
void Smooth(TCurve& curve, SampleRange range, double threshold);

}  // namespace graph
