#include "graph/tools/Calibrate.h"

#include <algorithm>
#include <limits>

#include "graph/store/CurveStore.h"
#include "graph/tools/CurveEdits.h"

namespace graph {
namespace {

/// A curve's new samples, held aside until all have been converted.
class Converted {
public:
    explicit Converted(TCurve& curve) : curve(curve), points(curve.Points) {}

    const TCurvePoint& Raw(int index) const { return curve.Points.at(index); }

    void Set(int index, double value) {
        points[index].Value = Checked(value);
        extremes = {std::min(extremes.Min, value), std::max(extremes.Max, value)};
    }

    void Commit() {
        if (extremes.Min > extremes.Max) return;
        curve.Points = std::move(points);
        curve.ScaleMin = curve.DataMin = extremes.Min;
        curve.ScaleMax = curve.DataMax = extremes.Max;
    }

private:
    TCurve& curve;
    QList<TCurvePoint> points;
    Limits extremes{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
};

void ForEachSample(int count, const platform::Progress& progress, const auto& visit) {
    for (int i = 0; i < count; ++i) {
        if (progress && i % 500 == 0) progress(static_cast<double>(i) / count);
        visit(i);
    }
}

}  // namespace

void CalibratePair(TCurve& pressure, TCurve& temperature, const PairConversion& convert,
                   const platform::Progress& progress) {
    Converted first(pressure);
    Converted second(temperature);
    ForEachSample(std::min(pressure.Count(), temperature.Count()), progress, [&](int i) {
        if (!first.Raw(i).HasValue() || !second.Raw(i).HasValue()) return;
        const calibration::CalValues values = convert(first.Raw(i).Value, second.Raw(i).Value);
        first.Set(i, values.Pressure);
        second.Set(i, values.Temperature);
    });
    first.Commit();
    second.Commit();
}

void CalibrateCurve(TCurve& curve, const std::function<double(double)>& convert, const platform::Progress& progress) {
    Converted converted(curve);
    ForEachSample(curve.Count(), progress, [&](int i) {
        if (converted.Raw(i).HasValue()) converted.Set(i, convert(converted.Raw(i).Value));
    });
    converted.Commit();
}

}  // namespace graph
