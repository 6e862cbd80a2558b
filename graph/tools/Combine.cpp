#include "graph/tools/Combine.h"

#include <algorithm>
#include <cmath>

#include "common/LabelResGraph.h"
#include "graph/tools/CurveEdits.h"

namespace graph {
namespace {

/// Multiples of 10 that take in 0, and put it on a grid line where the data lie on both sides of it.
Limits DifferenceLimits(double dataMin, double dataMax) {
    const double min = std::trunc(dataMin / 10) * 10;
    const double max = std::trunc((dataMax + 10) / 10) * 10;
    if (min == 0 && max == 0) return {-2, 3};
    if (min < 0 && max < 0) return {min, 0};
    if (min > 0 && max > 0) return {0, max};
    if (std::abs(min) > std::abs(max)) return {min, min + std::abs(min) / 2 * 5};
    return {max - std::abs(max) / 3 * 5, max};
}

}  // namespace

TCurve DifferenceCurve(const TCurve& reference, const TCurve& second) {
    TCurve difference;
    difference.FileName = LabelResGraph::tr("Difference");
    difference.SerialNumber = difference.ComboText = "Difference";
    difference.Name = "Diff_" + reference.Name;
    difference.Units = "Diff_" + reference.Units;

    difference.Points.reserve(reference.Count());
    auto match = second.Points.begin();
    for (const TCurvePoint& point : reference.Points) {
        while (match != second.Points.end() && match->Time < point.Time) ++match;
        if (match == second.Points.end()) break;
        difference.Points.append({point.HasValue() && match->HasValue() ? point.Value - match->Value : 0, point.Time});
    }
    if (difference.Count() > 0) {
        const auto [lowest, highest] = std::ranges::minmax(std::as_const(difference.Points), {}, &TCurvePoint::Value);
        difference.DataMin = lowest.Value;
        difference.DataMax = highest.Value;
    }
    const Limits limits = DifferenceLimits(difference.DataMin, difference.DataMax);
    difference.ScaleMin = limits.Min;
    difference.ScaleMax = limits.Max;
    return difference;
}

void SyncCurves(CurveStore& store, std::span<const int> curves) {
    if (curves.empty()) return;
    const auto startOf = [&](int curve) { return store.Curves[curve].StartDate; };
    const double earliest = startOf(std::ranges::min(curves, {}, startOf));
    for (const int index : curves) {
        TCurve& curve = store.Curves[index];
        if (curve.StartDate != earliest) ShiftTime(curve, 0, (curve.StartDate - earliest) * 24);
        curve.StartDate = earliest;
    }
}

}  // namespace graph
