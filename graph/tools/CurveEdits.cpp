#include "graph/tools/CurveEdits.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>
#include <utility>

namespace graph {
namespace {

/// Samples on each side of the one being smoothed.
constexpr int Reach = 8;

std::span<TCurvePoint> SamplesIn(TCurve& curve, SampleRange range) {
    if (range.Last < range.First || !curve.HasSample(range.First) || !curve.HasSample(range.Last)) return {};
    return {curve.Points.data() + range.First, curve.Points.data() + range.Last + 1};
}

void ChangeValues(TCurve& curve, SampleRange range, double gain, double offset) {
    const std::span<TCurvePoint> points = SamplesIn(curve, range);
    if (points.empty()) return;
    for (TCurvePoint& point : points) {
        if (!point.HasValue()) continue;
        point.Value = Checked(point.Value * gain + offset);
        curve.ScaleMax = std::max(curve.ScaleMax, point.Value);
        curve.ScaleMin = std::min(curve.ScaleMin, point.Value);
    }
    UpdateDataExtremes(curve);
}

/// Each gap takes the value before it; leading gaps take the first value.
std::vector<double> WithoutGaps(std::span<const TCurvePoint> points) {
    const auto first = std::ranges::find_if(points, &TCurvePoint::HasValue);
    double latest = first == points.end() ? 0 : first->Value;
    std::vector<double> values;
    values.reserve(points.size());
    for (const TCurvePoint& point : points) {
        if (point.HasValue()) latest = point.Value;
        values.push_back(latest);
    }
    return values;
}

double Smoothed(const double* centre, double threshold) {
    double weighted = 0;
    double edge = 0;
    for (int i = -Reach; i <= Reach; ++i) {
        const double difference = centre[i] - *centre;
        weighted += (Reach + 1 - std::abs(i)) * difference;
        edge = std::max(edge, std::abs(difference));
    }
    const double share = edge > threshold && edge > 0 ? threshold / edge : 1;
    return *centre + share * weighted / ((Reach + 1) * (Reach + 1));
}

}  // namespace

void ForEachCurve(std::span<const int> curves, const platform::Progress& progress,
                  const std::function<void(int)>& visit) {
    double done = 0;
    if (progress) progress(0);
    for (const int curve : curves) {
        visit(curve);
        if (progress) progress(++done / static_cast<double>(curves.size()));
    }
}

void UpdateDataExtremes(TCurve& curve) {
    auto values = std::as_const(curve.Points) | std::views::filter(&TCurvePoint::HasValue) |
                  std::views::transform(&TCurvePoint::Value);
    if (values.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(values);
    curve.DataMin = lowest;
    curve.DataMax = highest;
}

void StretchTime(TCurve& curve, double gain) {
    for (TCurvePoint& point : curve.Points) point.Time = Checked(point.Time * gain);
}

void ShiftTime(TCurve& curve, int first, double hours) {
    for (TCurvePoint& point : SamplesIn(curve, {first, curve.Count() - 1})) point.Time = Checked(point.Time + hours);
}

void AddOffset(TCurve& curve, SampleRange range, double offset) {
    ChangeValues(curve, range, 1, offset);
}

void MultiplyGain(TCurve& curve, SampleRange range, double gain) {
    ChangeValues(curve, range, gain, 0);
}

SampleRange SmoothableRange(SampleRange range, int count) {
    return {std::max(range.First, Reach), std::min(range.Last, count - 1 - Reach)};
}

void Smooth(TCurve& curve, SampleRange range, double threshold) {
    const std::span<TCurvePoint> points = SamplesIn(curve, {range.First - Reach, range.Last + Reach});
    const std::vector<double> values = WithoutGaps(points);
    for (int i = Reach; i < std::ssize(points) - Reach; ++i) {
        if (points[i].HasValue()) points[i].Value = Checked(Smoothed(&values[i], threshold));
    }
    if (!points.empty()) UpdateDataExtremes(curve);
}

}  // namespace graph
