#pragma once

#include <span>

#include "graph/store/CurveStore.h"

namespace graph {

/// The reference minus the second curve, at the reference's elapsed times, for as long as the second curve lasts.
/// Each sample is matched with the second curve's first one that is not earlier; a gap in either gives 0.
TCurve DifferenceCurve(const TCurve& reference, const TCurve& second);

/// Puts the curves on the earliest of their starts. Every sample keeps its real date and time.
void SyncCurves(CurveStore& store, std::span<const int> curves);

}  // namespace graph
