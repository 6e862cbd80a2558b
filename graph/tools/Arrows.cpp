#include "graph/tools/Arrows.h"

#include <algorithm>

namespace graph {

int SampleSearch::Find(const TCurve& curve, double time) {
    const QList<TCurvePoint>& points = curve.Points;
    if (points.constData() != known.constData() || points.size() != known.size()) {
        known = points;
        inOrder = std::ranges::is_sorted(points, {}, &TCurvePoint::Time);
    }
    const auto fits = [time](const TCurvePoint& point) { return point.Time >= time && point.HasValue(); };
    const auto found =
        inOrder ? std::ranges::lower_bound(points, time, {}, &TCurvePoint::Time) : std::ranges::find_if(points, fits);
    return SkipGaps(curve, static_cast<int>(found - points.begin()));
}

int SkipGaps(const TCurve& curve, int sample) {
    for (int later = sample; curve.HasSample(later); ++later) {
        if (curve.Points[later].HasValue()) return later;
    }
    for (int earlier = std::min(sample, curve.Count()) - 1; earlier > 0; --earlier) {
        if (curve.Points[earlier].HasValue()) return earlier;
    }
    return 0;
}

int ArrowIndex(const CurveStore& store, Arrow arrow) {
    const int index = arrow == Arrow::Left ? store.LeftArrowIndex : store.RightArrowIndex;
    return arrow != Arrow::None && store.Active().HasSample(index) ? index : -1;
}

int HighlightedSample(const CurveStore& store) {
    for (const Arrow arrow : {store.Highlight, Arrow::Right, Arrow::Left}) {
        if (const int sample = ArrowIndex(store, arrow); sample >= 0) return sample;
    }
    return -1;
}

bool PlaceArrow(CurveStore& store, Arrow arrow, int sample) {
    store.LeftArrowTime = store.RightArrowTime = -1;
    if (!store.ScaleOf(store.ActiveCurve) || !store.Active().HasSample(sample)) return false;
    if (arrow == Arrow::Left) {
        const int right = ArrowIndex(store, Arrow::Right);
        store.LeftArrowIndex = right >= 0 ? std::min(sample, right) : sample;
    } else {
        store.RightArrowIndex = std::max(sample, ArrowIndex(store, Arrow::Left));
    }
    store.Highlight = arrow;
    return true;
}

int NextOfEqualTime(const CurveStore& store, Arrow arrow, int sample) {
    const TCurve& curve = store.Active();
    const int current = ArrowIndex(store, arrow);
    if (current < 0 || !curve.HasSample(current + 1) || !curve.HasSample(sample)) return sample;
    const bool besideGap =
        !curve.Points[current + 1].HasValue() || (current > 0 && !curve.Points[current - 1].HasValue());
    return curve.Points[current].Time == curve.Points[sample].Time && !besideGap ? current + 1 : sample;
}

int Neighbour(const TCurve& curve, int sample, bool forward) {
    if (forward) return std::max(sample, SkipGaps(curve, sample + 1));
    return curve.HasSample(sample - 1) && curve.Points[sample - 1].HasValue() ? sample - 1 : sample;
}

void SetArrowTime(CurveStore& store, Arrow arrow, double time) {
    (arrow == Arrow::Left ? store.LeftArrowTime : store.RightArrowTime) = time;
}

void SetScope(CurveStore& store, SelectionScope scope) {
    store.Scope = scope;
    if (scope == SelectionScope::AllCurves) {
        store.LeftArrowIndex = store.RightArrowIndex = -1;
    } else {
        store.LeftArrowTime = store.RightArrowTime = -1;
    }
}

void SetActiveCurve(CurveStore& store, int curve, SampleSearch& search) {
    store.LeftArrowTime = store.RightArrowTime = -1;
    if (curve == store.ActiveCurve) return;
    const TCurvePoint* left = store.SampleAt(store.ActiveCurve, store.LeftArrowIndex);
    const TCurvePoint* right = store.SampleAt(store.ActiveCurve, store.RightArrowIndex);
    store.ClearArrows();
    store.ActiveCurve = store.SampleAt(curve, 0) ? curve : 0;
    if (right) PlaceArrow(store, Arrow::Right, search.Find(store.Active(), right->Time));
    if (left) PlaceArrow(store, Arrow::Left, search.Find(store.Active(), left->Time));
}

}  // namespace graph
