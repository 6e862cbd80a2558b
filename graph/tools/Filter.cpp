#include "graph/tools/Filter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph/store/Settings.h"
#include "graph/tools/CurveEdits.h"
#include "graph/tools/DeletePoints.h"

namespace graph {
namespace {

void NumberKeys(auto& settings, const auto& key) {
    key("FilterSelectionIndex", settings.Type, FilterByTime, FilterByRange);
    key("TimeFilterSeconds", settings.Rate, FilterSettings::MinRate, FilterSettings::MaxRate);
    key("PointsPerLogCycle", settings.PointsPerLogCycle, 1, FilterSettings::MaxRate);
    key("FilterExceptionPercentage", settings.Percent, 1, FilterSettings::MaxRate);
    key("FilterRange", settings.Threshold, 1, FilterSettings::MaxThreshold);
    key("InequalitySelectionIndex", settings.Comparison, LessOrEqual, Equal);
}

bool Passes(double value, const FilterSettings& settings) {
    if (settings.Comparison == LessOrEqual) return value <= settings.Threshold;
    return settings.Comparison == GreaterOrEqual ? value >= settings.Threshold : value == settings.Threshold;
}

void DeleteByRange(CurveStore& store, const std::vector<int>& curves, const FilterSettings& settings, bool closeGaps,
                   const platform::Locale& locale, const platform::Progress& progress) {
    const TCurve& active = store.Active();
    std::vector<bool> doomed(active.Count());
    int remaining = active.Count();
    for (int i = store.LeftArrowIndex; i <= store.RightArrowIndex && remaining > 1; ++i) {
        doomed[i] = Passes(active.Points[i].Value, settings);
        if (doomed[i]) --remaining;
    }
    if (remaining == active.Count()) return;
    const auto isDoomed = [&](int i) -> bool { return doomed[i]; };
    ForEachCurve(curves, progress, [&](int curve) { DeleteSamples(store, curve, isDoomed, closeGaps, locale); });
    store.ClearArrows();
}

/// Compacts curves in place. The range is cut into windows, and of each window the last sample is kept.
class Thinning {
public:
    Thinning(CurveStore& store, const std::vector<int>& curves, const FilterSettings& settings)
        : store(store),
          curves(curves),
          settings(settings),
          count(store.Active().Count()),
          first(store.LeftArrowIndex),
          last(store.RightArrowIndex),
          read(first + 1),
          write(first + 1),
          movedTo(count, NotAnnotated) {
        for (const int index : curves) {
            TCurve& curve = store.Curves[index];
            columns.push_back({curve.Points.data(), settings.Percent / 100.0 * (curve.ScaleMax - curve.ScaleMin)});
        }
        active = store.Active().Points.data();
        for (const TInfoPoint& point : store.InfoPoints) {
            if (IsAffected(point)) movedTo[point.PointIndex] = point.PointIndex;
        }
    }

    void Run(const platform::Locale& locale) {
        int length = settings.Type == FilterLogarithmic ? 1 : WindowLength(first);
        int end = std::min(first + length - 1, last);
        while (read <= last) {
            TakeWindow(std::max(end, read));
            length = WindowLength(end);
            ++write;
            end = std::min(read + length - 1, last);
        }
        store.RightArrowIndex = write - 1;
        for (; read < count; ++read, ++write) Copy();

        for (TInfoPoint& point : store.InfoPoints) {
            if (IsAffected(point)) point.PointIndex = movedTo[point.PointIndex];
        }
        for (const int curve : curves) {
            store.Curves[curve].Points.resize(write);
            store.UpdateGroupLength(curve, locale);
        }
    }

private:
    static constexpr int NotAnnotated = -1;

    struct Column {
        TCurvePoint* Points;
        double JumpLimit;
    };

    bool IsAffected(const TInfoPoint& point) const {
        return std::ranges::count(curves, point.CurveIndex) > 0 && store.SampleOf(point);
    }

    /// Returns whether the sample has an info point.
    bool Copy() {
        for (const Column& column : columns) column.Points[write] = column.Points[read];
        if (movedTo[read] == NotAnnotated) return false;
        movedTo[read] = write;
        return true;
    }

    bool IsAtJump() const {
        return settings.KeepJumps && std::ranges::any_of(columns, [this](const Column& column) {
                   const auto jumpsTo = [&](int i) {
                       return std::abs(column.Points[i].Value - column.Points[read].Value) > column.JumpLimit;
                   };
                   return jumpsTo(read - 1) || (read + 1 < count && jumpsTo(read + 1));
               });
    }

    void TakeWindow(int end) {
        for (; read <= end; ++read) {
            const bool spared = Copy() || IsAtJump();
            if (spared && read < end) ++write;
        }
    }

    /// Samples at or before the range's first have no logarithm, and share the first bucket.
    double Bucket(int index) const {
        const double elapsed = active[index].Time - active[first].Time;
        return elapsed > 0 ? std::ceil(std::log10(elapsed) * settings.PointsPerLogCycle)
                           : std::numeric_limits<double>::lowest();
    }

    int WindowLength(int previousEnd) const {
        if (settings.Type == FilterBySamples) return settings.Rate;
        int length = 1;
        if (settings.Type == FilterByTime) {
            const double limit = active[previousEnd].Time + settings.Rate / 3600.0;
            while (previousEnd + length < count && active[previousEnd + length].Time < limit) ++length;
        } else {
            const double bucket = Bucket(write);
            while (read + length - 1 < last && Bucket(read + length - 1) == bucket) ++length;
        }
        return length;
    }

    CurveStore& store;
    const std::vector<int>& curves;
    const FilterSettings& settings;
    const int count;
    const int first;
    const int last;
    int read;
    int write;
    /// For each sample with an info point, where it is now.
    std::vector<int> movedTo;
    std::vector<Column> columns;
    const TCurvePoint* active = nullptr;
};

}  // namespace

FilterSettings LoadFilterSettings(const platform::IniFile& file) {
    FilterSettings settings;
    NumberKeys(settings, [&](const char* key, int& value, int min, int max) {
        value = file.ReadInteger(MiscSection, key, value, min, max);
    });
    settings.KeepJumps = ReadMiscFlag(file, "EnablePercentageChange");
    settings.AllPoints = ReadMiscFlag(file, "FilterAllPoints");
    return settings;
}

void SaveFilterSettings(platform::IniFile& file, const FilterSettings& settings) {
    NumberKeys(settings, [&](const char* key, int value, int, int) { file.WriteInteger(MiscSection, key, value); });
    WriteMiscFlag(file, "EnablePercentageChange", settings.KeepJumps);
    WriteMiscFlag(file, "FilterAllPoints", settings.AllPoints);
}

void FilterPoints(CurveStore& store, const FilterSettings& settings, bool closeGaps, const platform::Locale& locale,
                  const platform::Progress& progress) {
    const TCurve& active = store.Active();
    if (settings.AllPoints) {
        store.LeftArrowIndex = 0;
        store.RightArrowIndex = active.Count() - 1;
    }
    if (!active.HasSample(store.LeftArrowIndex) || !active.HasSample(store.RightArrowIndex)) return;

    std::vector<int> curves = store.CurvesIn(store.Scope);
    std::erase_if(curves, [&](int curve) { return store.Curves[curve].Count() != active.Count(); });
    if (settings.Type == FilterByRange) {
        DeleteByRange(store, curves, settings, closeGaps, locale, progress);
    } else {
        Thinning(store, curves, settings).Run(locale);
    }
}

}  // namespace graph
