#pragma once

#include "tool/memory/DataFile.h"

namespace quova {

/// What a download is saved as.
enum class CountsMode { Real, Counts, Both };

/// The user's standing choices.
struct ToolSettings {
    int ComPort = 1;
    bool QuickConnect = false;
    JobInfo Info;
    CountsMode Counts = CountsMode::Real;
    Units ChosenUnits;
    /// Not kept from one run to the next.
    Algorithm Method = Algorithm::Coefficients;
};

/// From "Quova1.cfg" in the start-up folder. A bad number leaves its line, and those after it, at their defaults.
/// Quick Connect and the serial number are written but never restored.
ToolSettings LoadToolSettings(const QString& programDir);
void SaveToolSettings(const QString& programDir, const ToolSettings& settings);

}  // namespace quova
