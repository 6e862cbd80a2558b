#include "graph/tools/InfoPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph/tools/Zoom.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

constexpr int LabelDistance = 50;

int InsertPosition(const CurveStore& store, const TInfoPoint& point) {
    const auto timeOf = [&store](const TInfoPoint& any) {
        const TCurvePoint* sample = store.SampleOf(any);
        return sample ? sample->Time : 0.0;
    };
    auto position = static_cast<int>(store.InfoPoints.size());
    while (position > 0 && timeOf(store.InfoPoints[position - 1]) > timeOf(point)) --position;
    return position;
}

}  // namespace

int FindInfoPoint(const CurveStore& store, int curve, int sample) {
    const auto found = std::ranges::find_if(store.InfoPoints, [=](const TInfoPoint& point) {
        return point.CurveIndex == curve && point.PointIndex == sample;
    });
    return found == store.InfoPoints.end() ? -1 : static_cast<int>(found - store.InfoPoints.begin());
}

int NearestInfoPoint(const CurveStore& store, double time) {
    int nearest = -1;
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::ssize(store.InfoPoints); ++i) {
        const TCurvePoint* sample = store.SampleOf(store.InfoPoints[i]);
        if (!sample || std::abs(sample->Time - time) > least) continue;
        least = std::abs(sample->Time - time);
        nearest = i;
    }
    return nearest;
}

TInfoPoint NewInfoPoint(const CurveStore& store, int sample, QSize plotSize, int textHeight) {
    TInfoPoint point;
    point.CurveIndex = store.ActiveCurve;
    point.PointIndex = sample;
    point.LabelText = QString::number(store.InfoPoints.size() + 1);
    const bool roomAbove = FullViewPosition(store, sample, plotSize).y() > textHeight + LabelDistance;
    point.LabelY = roomAbove ? -LabelDistance : LabelDistance;
    if (const int position = InsertPosition(store, point); position > 0) {
        point.Depth = store.InfoPoints[position - 1].Depth;
    }
    return point;
}

QString AutoInfoLabel(const CurveStore& store, int sample, const platform::Locale& locale) {
    const TCurve& active = store.Active();
    QString label = platform::TimeText(active.DateTimeAt(active.Points[sample].Time), locale);
    for (const int curve : store.CurvesIn(SelectionScope::CorrelatedCurves)) {
        const TCurvePoint* point = store.SampleAt(curve, sample);
        if (!point) continue;
        label += QLatin1Char(locale.ListSeparator);
        label += u' ' + platform::FormatFixed(point->Value, 12, 3, locale) + u' ' + store.Curves[curve].Units;
    }
    return label;
}

void InsertInfoPoint(CurveStore& store, const TInfoPoint& point) {
    const int position = InsertPosition(store, point);
    store.InfoPoints.insert(store.InfoPoints.begin() + position, point);
    if (store.SelectedInfoPoint >= position) ++store.SelectedInfoPoint;
    store.DataModified = true;
}

void ReplaceInfoPoint(CurveStore& store, int index, const TInfoPoint& point) {
    if (store.InfoPoints[index] == point) return;
    store.InfoPoints[index] = point;
    store.DataModified = true;
}

void RemoveInfoPoint(CurveStore& store, int index) {
    store.DeleteInfoPoint(index);
    store.DataModified = true;
}

}  // namespace graph
