#pragma once

#include <algorithm>
#include <vector>

#include "graph/store/CurveStore.h"

namespace support {

/// 2024-03-15 08:00
inline constexpr double SampleStart = 45366 + 8.0 / 24;

/// Adds a group of plotted curves with serial number 123: Pressure in psi on the left, Temperature in DegC on the
/// right, then Extra. The first becomes the active curve; its index is returned.
inline int AddGauge(graph::CurveStore& store, const std::vector<std::vector<double>>& columns,
                    double hoursPerSample = 1) {
    const int first = store.CurveCount();
    const int group = store.AddToolGroup();
    store.CorrespondList[group].SerialNumber = "123";
    for (const std::vector<double>& values : columns) {
        const int kind = std::min(store.CurveCount() - first, 2);
        graph::TCurve curve;
        curve.SerialNumber = "123";
        curve.FileName = "gauge.rec";
        curve.Name = std::array{"Pressure", "Temperature", "Extra"}[kind];
        curve.Units = std::array{"psi", "DegC", "counts"}[kind];
        curve.Color = std::array{Qt::blue, Qt::red, Qt::darkGreen}[kind];
        curve.StartDate = store.TimeOrigin = SampleStart;
        for (const double value : values) curve.Points.append({value, curve.Count() * hoursPerSample});
        curve.DataMin = std::ranges::min(values);
        curve.DataMax = std::ranges::max(values);
        const graph::Limits limits = graph::RoundedOutward({curve.DataMin, curve.DataMax});
        curve.ScaleMin = limits.Min;
        curve.ScaleMax = limits.Max;
        curve.ScaleIndex = kind + 1;
        if (std::ssize(store.GraphScales) <= curve.ScaleIndex) {
            graph::TGraphScale& scale = store.GraphScales.emplace_back();
            scale.Units = curve.Units;
            scale.Color = curve.Color;
            scale.Side = kind % 2;
        }
        store.AddCurve(curve, group);
    }
    store.ActiveCurve = first;
    store.RebuildCurveList();
    store.RefreshRanges();
    return first;
}

inline graph::TInfoPoint& AddInfoPoint(graph::CurveStore& store, int curve, int sample, const QString& label = {}) {
    graph::TInfoPoint& point = store.InfoPoints.emplace_back();
    point.CurveIndex = curve;
    point.PointIndex = sample;
    point.LabelText = label;
    return point;
}

inline std::vector<double> Values(const graph::TCurve& curve) {
    std::vector<double> values;
    for (const graph::TCurvePoint& point : curve.Points) values.push_back(point.Value);
    return values;
}

inline std::vector<double> Times(const graph::TCurve& curve) {
    std::vector<double> times;
    for (const graph::TCurvePoint& point : curve.Points) times.push_back(point.Time);
    return times;
}

}  // namespace support
