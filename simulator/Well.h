#pragma once

#include <array>

// The well in which the simulated tool recorded its job: run in with gradient stops through gas over oil, a
// perforating shot and a short flow, a build-up, pull out. Feet, psi and DegC.
namespace simulator::well {

inline constexpr double WellheadPressure = 1450;
inline constexpr double WellheadTemperature = 22;
inline constexpr double LiquidLevel = 3400;

inline constexpr double GasGradient = 0.035;
inline constexpr double LiquidGradient = 0.365;
inline constexpr double TemperatureGradient = 0.010;

struct Stop {
    /// The middle of the stop, since the start of the job. A sample falls on it.
    double Hours;
    double Depth;
};

inline constexpr std::array<Stop, 7> Stops{
    {{0.25, 0}, {0.5, 1000}, {0.75, 2000}, {1, 3000}, {1.25, 4000}, {1.5, 5000}, {1.75, 6000}}};
inline constexpr int StopSeconds = 600;

inline constexpr int ShotSeconds = 6600;
inline constexpr int JobSeconds = 22500;
inline constexpr int SampleSeconds = 5;

struct Conditions {
    double Pressure;
    double Temperature;
};

/// On the catwalk, before and after the job, and where live samples are taken.
inline constexpr Conditions Surface{14.7, 18};

/// In the shut-in well.
Conditions AtDepth(double depth);
/// Around the tool, so long after the start of the job.
Conditions AtTime(double seconds);

}  // namespace simulator::well
