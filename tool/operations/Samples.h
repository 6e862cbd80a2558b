#pragma once

#include "tool/operations/Session.h"

namespace quova {

/// Values are in psi and DegC, and missing without a calibration.
struct LiveSample {
    int RawPressure = 0;
    int RawTemperature = 0;
    std::optional<calibration::CalValues> Values;
};

struct LiveBurstSample {
    int Raw = 0;
    std::optional<BurstValues> Values;
};

LiveSample GetSample(Session& session, const std::optional<ToolCalibration>& calibration);
LiveBurstSample GetBurstSample(Session& session, int rawTemperature, const std::optional<ToolCalibration>& calibration);

}  // namespace quova
