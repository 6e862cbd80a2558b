#include "graph/plot/Plot.h"

namespace graph {
namespace {

/// Lists the axes of the plot's curves. Each takes its range from the first curve that is drawn against it.
void AddAxes(Plot& plot, const CurveStore& store) {
    for (const TGraphScale& scale : store.GraphScales) {
        const auto onScale = [&](int curve) { return store.ScaleOf(curve) == &scale; };
        const auto first = std::ranges::find_if(plot.Curves, onScale, &PlotCurve::Index);
        if (first == plot.Curves.end()) continue;
        PlotAxis axis{scale.Units, scale.Color, scale.Side == 0, first->Range, {}};
        for (int curve = 1; curve < store.CurveCount(); ++curve) {
            if (onScale(curve) && plot.Find(curve)) axis.Curves.push_back(curve);
        }
        plot.Axes.push_back(std::move(axis));
    }
}

}  // namespace

QRect PlotMap::Surroundings() const {
    constexpr int Margin = 2000;
    return Box.adjusted(-Margin, -Margin, Margin, Margin);
}

QPoint PlotMap::At(const TCurvePoint& sample) const {
    const QRect near = Surroundings();
    return {static_cast<int>(std::clamp<double>(X(sample.Time), near.left(), near.right())),
            static_cast<int>(std::clamp<double>(Y(sample.Value), near.top(), near.bottom()))};
}

const PlotCurve* Plot::Find(int curve) const {
    const auto found = std::ranges::find(Curves, curve, &PlotCurve::Index);
    return found == Curves.end() ? nullptr : &*found;
}

int Plot::AxisCount(bool onLeft) const {
    return static_cast<int>(std::ranges::count(Axes, onLeft, &PlotAxis::OnLeft));
}

int Plot::CurveCount(bool onLeft) const {
    size_t count = 0;
    for (const PlotAxis& axis : Axes) count += axis.OnLeft == onLeft ? axis.Curves.size() : 0;
    return static_cast<int>(count);
}

Plot PlotOf(const CurveStore& store, GraphKind kind) {
    const bool full = kind == GraphKind::Full;
    Plot plot;
    plot.Time = full ? Limits{store.FullStart, store.FullEnd} : Limits{store.ZoomStart, store.ZoomEnd};
    for (int curve = 1; curve < store.CurveCount(); ++curve) {
        const TGraphScale* scale = store.ScaleOf(curve);
        if (!scale) continue;
        plot.Curves.push_back(
            {curve, full ? Limits{scale->FullMin, scale->FullMax} : Limits{scale->ZoomMin, scale->ZoomMax}});
    }
    AddAxes(plot, store);
    return plot;
}

Plot PlotOf(const CurveStore& store, const TPrintCurve& graph) {
    Plot plot;
    plot.Time = {graph.TimeMin, graph.TimeMax > graph.TimeMin ? graph.TimeMax : graph.TimeMin + 0.01};
    for (const int curve : graph.Curves) {
        const TGraphScale* scale = store.ScaleOf(curve);
        if (!scale || plot.Find(curve)) continue;
        Limits range{scale->FullMin, scale->FullMax};
        if (curve < std::ssize(graph.ScaleMin) && curve < std::ssize(graph.ScaleMax)) {
            range = {graph.ScaleMin[curve], graph.ScaleMax[curve]};
        }
        if (range.Min == range.Max) range = {range.Min - 1, range.Max + 1};
        plot.Curves.push_back({curve, range});
    }
    AddAxes(plot, store);
    return plot;
}

}  // namespace graph
