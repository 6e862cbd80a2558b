#pragma once

#include <functional>

#include "graph/store/CurveStore.h"
#include "platform/text/Progress.h"

namespace graph {

/// Deletes, in one pass, the samples of a curve whose index `doomed` is true for. At least one must be spared.
/// Info points go with their samples, and the curve's extremes and its group's length are brought up to date.
/// With `closeGaps` the sample after each deleted run takes the time of the run's first, and later ones follow.
void DeleteSamples(CurveStore& store, int curve, const std::function<bool(int)>& doomed, bool closeGaps,
                   const platform::Locale& locale);

/// Deletes the samples from `first` to `last`. If they are the whole curve, the first one stays.
void DeletePointRange(CurveStore& store, int curve, int first, int last, bool closeGap, const platform::Locale& locale);

/// Deletes what lies between the arrows from the curves of the scope, and clears the arrows.
/// A single index arrow stands for its own sample.
void DeletePoints(CurveStore& store, bool closeGap, const platform::Locale& locale,
                  const platform::Progress& progress = {});

}  // namespace graph
