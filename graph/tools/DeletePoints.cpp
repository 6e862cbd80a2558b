#include "graph/tools/DeletePoints.h"

#include <algorithm>
#include <utility>

#include "graph/tools/CurveEdits.h"

namespace graph {
namespace {

void DeleteTimeRange(CurveStore& store, int curve, double from, double to, bool closeGap,
                     const platform::Locale& locale) {
    const QList<TCurvePoint>& points = store.Curves[curve].Points;
    int first = 0;
    int last = store.Curves[curve].Count() - 1;
    while (first <= last && points[first].Time < from) ++first;
    while (last >= first && points[last].Time > to) --last;
    DeletePointRange(store, curve, first, last, closeGap, locale);
}

}  // namespace

void DeleteSamples(CurveStore& store, int curve, const std::function<bool(int)>& doomed, bool closeGaps,
                   const platform::Locale& locale) {
    TCurve& target = store.Curves[curve];
    std::vector<int> newIndex(target.Count(), -1);
    TCurvePoint* points = target.Points.data();
    int kept = 0;
    double shift = 0;
    for (int i = 0; i < target.Count(); ++i) {
        if (!doomed(i)) {
            newIndex[i] = kept;
            points[kept++] = {points[i].Value, points[i].Time - shift};
        } else if (closeGaps && i + 1 < target.Count()) {
            shift += points[i + 1].Time - points[i].Time;
        }
    }
    target.Points.resize(kept);

    for (TInfoPoint& point : store.InfoPoints) {
        if (point.CurveIndex == curve && point.PointIndex < std::ssize(newIndex))
            point.PointIndex = newIndex[point.PointIndex];
    }
    if (std::erase_if(store.InfoPoints, [](const TInfoPoint& point) { return point.PointIndex < 0; }) > 0)
        store.SelectedInfoPoint = -1;

    const auto [lowest, highest] = std::ranges::minmax(std::as_const(target.Points), {}, &TCurvePoint::Value);
    target.DataMin = lowest.HasValue() ? lowest.Value : 0;
    target.DataMax = highest.HasValue() ? highest.Value : 10;
    store.UpdateGroupLength(curve, locale);
}

void DeletePointRange(CurveStore& store, int curve, int first, int last, bool closeGap,
                      const platform::Locale& locale) {
    const TCurve& target = store.Curves[curve];
    if (first == 0 && last == target.Count() - 1) first = 1;
    if (first > last || !target.HasSample(first) || !target.HasSample(last)) return;
    DeleteSamples(
        store, curve, [=](int i) { return i >= first && i <= last; }, closeGap, locale);
}

void DeletePoints(CurveStore& store, bool closeGap, const platform::Locale& locale,
                  const platform::Progress& progress) {
    const int first = store.LeftArrowIndex >= 0 ? store.LeftArrowIndex : store.RightArrowIndex;
    const int last = store.RightArrowIndex >= 0 ? store.RightArrowIndex : store.LeftArrowIndex;
    if (store.Scope != SelectionScope::AllCurves && first >= 0) {
        const int count = store.Active().Count();
        ForEachCurve(store.CurvesIn(store.Scope), progress, [&](int curve) {
            if (store.Curves[curve].Count() == count) DeletePointRange(store, curve, first, last, closeGap, locale);
        });
    } else if (store.LeftArrowTime != -1 && store.RightArrowTime != -1) {
        const double from = std::min(store.LeftArrowTime, store.RightArrowTime);
        const double to = std::max(store.LeftArrowTime, store.RightArrowTime);
        ForEachCurve(store.CurvesIn(SelectionScope::AllCurves), progress,
                     [&](int curve) { DeleteTimeRange(store, curve, from, to, closeGap, locale); });
    }
    store.ClearArrows();
}

}  // namespace graph
