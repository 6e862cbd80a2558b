#pragma once

#include <functional>

#include "calibration/VornCal.h"
#include "common/Records.h"
#include "platform/text/Progress.h"

// Gaps stay gaps, and the extremes and plot limits become those of the converted values. If the conversion throws, or
// gives a value that is not finite (Overflow), no sample has changed.
namespace graph {

using PairConversion = std::function<calibration::CalValues(double rawPressure, double rawTemperature)>;

/// For two curves of one length. Where either has a gap, both keep their values.
void CalibratePair(TCurve& pressure, TCurve& temperature, const PairConversion& convert,
                   const platform::Progress& progress = {});

void CalibrateCurve(TCurve& curve, const std::function<double(double)>& convert,
                    const platform::Progress& progress = {});

}  // namespace graph
