#pragma once

#include "graph/store/CurveStore.h"
#include "platform/text/IniFile.h"
#include "platform/text/Progress.h"

namespace graph {

enum FilterType { FilterByTime, FilterBySamples, FilterLogarithmic, FilterByRange };
enum Inequality { LessOrEqual, GreaterOrEqual, Equal };

struct FilterSettings {
    int Type = FilterBySamples;
    /// Seconds or samples from one kept sample to the next.
    int Rate = 2;
    int PointsPerLogCycle = 250;
    /// Keeps the samples next to a jump of more than Percent of a curve's plot limits.
    bool KeepJumps = true;
    int Percent = 25;
    /// FilterByRange deletes the samples whose value compares so with Threshold.
    int Comparison = GreaterOrEqual;
    int Threshold = 1;
    /// The whole curve, wherever the arrows are.
    bool AllPoints = true;

    static constexpr int MinRate = 2;
    static constexpr int MaxRate = 999'999;
    static constexpr int MaxThreshold = 999'999'999;

    bool operator==(const FilterSettings&) const = default;
};

FilterSettings LoadFilterSettings(const platform::IniFile& file);
void SaveFilterSettings(platform::IniFile& file, const FilterSettings& settings);

/// Removes samples between the index arrows from the curves of the scope, at the same indices in each, judging by the
/// active curve. Thinning spares samples with info points and leaves the right arrow on the range's last sample.
/// `closeGaps` applies to FilterByRange, which deletes like Delete Points and clears the arrows.
void FilterPoints(CurveStore& store, const FilterSettings& settings, bool closeGaps, const platform::Locale& locale,
                  const platform::Progress& progress = {});

}  // namespace graph
