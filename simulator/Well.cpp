#include "simulator/Well.h"

#include <algorithm>
#include <cmath>

namespace simulator::well {
namespace {

constexpr double HalfStop = StopSeconds / 2.0;
constexpr double LubricatorSeconds = 120;
constexpr double FirstStopSeconds = Stops.front().Hours * 3600 - HalfStop;
constexpr double ShutInSeconds = ShotSeconds + 1800;
constexpr double PullOutSeconds = ShutInSeconds + 10800;
constexpr double AtWellheadSeconds = PullOutSeconds + 2400;

/// Rises from 0 at the start to 1 at the end.
double Ramp(double seconds, double start, double end) {
    return std::clamp((seconds - start) / (end - start), 0.0, 1.0);
}

double ToolDepth(double seconds) {
    double depth = 0;
    for (size_t i = 1; i < Stops.size(); ++i) {
        const double moved = Ramp(seconds, Stops[i - 1].Hours * 3600 + HalfStop, Stops[i].Hours * 3600 - HalfStop);
        depth += moved * (Stops[i].Depth - Stops[i - 1].Depth);
    }
    return depth * (1 - Ramp(seconds, PullOutSeconds, AtWellheadSeconds));
}

/// Radial flow: the pressure falls with the logarithm of time, and shutting in adds the same with the other sign.
double Drawdown(double seconds) {
    const auto since = [seconds](double start) { return std::log1p(std::max(seconds - start, 0.0) / 20); };
    return 140 * (since(ShotSeconds) - since(ShutInSeconds));
}

}  // namespace

Conditions AtDepth(double depth) {
    const double inGas = std::min(depth, LiquidLevel);
    return {WellheadPressure + GasGradient * inGas + LiquidGradient * (depth - inGas),
            WellheadTemperature + TemperatureGradient * depth};
}

Conditions AtTime(double seconds) {
    const Conditions still = AtDepth(ToolDepth(seconds));
    const double drawdown = Drawdown(seconds);
    const double warming = 0.004 * drawdown;
    const double inWell = Ramp(seconds, FirstStopSeconds - LubricatorSeconds, FirstStopSeconds) -
                          Ramp(seconds, AtWellheadSeconds + HalfStop, AtWellheadSeconds + HalfStop + LubricatorSeconds);
    return {std::lerp(Surface.Pressure, still.Pressure - drawdown, inWell),
            std::lerp(Surface.Temperature, still.Temperature + warming, inWell)};
}

}  // namespace simulator::well
