#include "graph/tools/Zoom.h"

#include <algorithm>

#include "platform/text/Numbers.h"

namespace graph {
namespace {

constexpr int GridCells = 10;

/// The cells between two pixels of one direction: the first that they touch, and the one after the last.
struct Cells {
    Cells(int from, int to, int extent)
        : First(std::min(from, to) / (extent / GridCells)), End(std::max(from, to) / (extent / GridCells) + 1) {}

    int First;
    int End;
};

void ZoomAxis(TGraphScale& scale, int level, Cells rows, bool evenIntervals) {
    scale.ZoomMaxStack[level] = scale.ZoomMax;
    scale.ZoomMinStack[level] = scale.ZoomMin;
    const double cell = (scale.ZoomMax - scale.ZoomMin) / GridCells;
    Limits limits{scale.ZoomMax - cell * rows.End, scale.ZoomMax - cell * rows.First};
    if (evenIntervals && limits.Max - limits.Min >= 10) limits = RoundedOutward(limits);
    scale.ZoomMin = limits.Min;
    scale.ZoomMax = limits.Max;
}

bool ViewIsEmpty(const CurveStore& store) {
    return store.ZoomStart >= store.ZoomEnd || std::ranges::any_of(store.GraphScales, [](const TGraphScale& scale) {
               return !scale.Curves.empty() && scale.ZoomMin >= scale.ZoomMax;
           });
}

/// Far-off values stop well short of overflowing the arithmetic that follows.
int Pixel(double value, double low, double high, int extent) {
    constexpr int Far = 1'000'000;
    return std::clamp(platform::Trunc((value - low) / (high - low) * extent), -Far, Far);
}

}  // namespace

void ZoomToBox(CurveStore& store, const ZoomBox& box, ZoomFrom from, bool evenIntervals) {
    if (box.PlotSize.width() < GridCells || box.PlotSize.height() < GridCells) return;
    if (from == ZoomFrom::FullView) store.ShowFullView();
    if (store.ZoomLevel >= MaxZoomLevels) return;

    const int level = store.ZoomLevel++;
    store.ZoomStartStack[level] = store.ZoomStart;
    store.ZoomEndStack[level] = store.ZoomEnd;
    const Cells columns(box.From.x(), box.To.x(), box.PlotSize.width());
    const double cell = (store.ZoomEnd - store.ZoomStart) / GridCells;
    store.ZoomEnd = store.ZoomStart + cell * columns.End;
    store.ZoomStart += cell * columns.First;

    const Cells rows(box.From.y(), box.To.y(), box.PlotSize.height());
    for (TGraphScale& scale : store.GraphScales) ZoomAxis(scale, level, rows, evenIntervals);
    if (ViewIsEmpty(store)) ZoomOut(store);
}

void CentreZoom(CurveStore& store, int sample, QSize plotSize, bool evenIntervals) {
    const QPoint centre = FullViewPosition(store, sample, plotSize);
    const QPoint reach(plotSize.width() / 80, plotSize.height() / 80);
    ZoomToBox(store, {centre - reach, centre + reach, plotSize}, ZoomFrom::FullView, evenIntervals);
}

void ZoomOut(CurveStore& store) {
    if (store.ZoomLevel <= 1) return;
    const int level = --store.ZoomLevel;
    store.ZoomStart = store.ZoomStartStack[level];
    store.ZoomEnd = store.ZoomEndStack[level];
    for (TGraphScale& scale : store.GraphScales) {
        scale.ZoomMax = scale.ZoomMaxStack[level];
        scale.ZoomMin = scale.ZoomMinStack[level];
    }
}

QPoint FullViewPosition(const CurveStore& store, int sample, QSize plotSize) {
    const TGraphScale* scale = store.ScaleOf(store.ActiveCurve);
    const TCurvePoint* point = store.SampleAt(store.ActiveCurve, sample);
    if (!scale || !point) return {};
    return {Pixel(point->Time, store.FullStart, store.FullEnd, plotSize.width()),
            plotSize.height() - Pixel(point->Value, scale->FullMin, scale->FullMax, plotSize.height())};
}

}  // namespace graph
