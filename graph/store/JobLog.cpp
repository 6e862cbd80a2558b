#include "graph/store/JobLog.h"

#include <algorithm>

#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

bool BelongsIn(const TCurve& curve, const TJobLog& column) {
    return curve.Name == column.CurveName && curve.Units == column.Units;
}

/// The point's own curve comes before another of its group that has the same name.
const TCurvePoint* SampleIn(const CurveStore& store, const TInfoPoint& point, const TJobLog& column) {
    if (BelongsIn(store.Curves[point.CurveIndex], column)) return store.SampleOf(point);
    const TCorrespond* group = store.GroupOf(point.CurveIndex);
    if (!group) return nullptr;
    const auto curve = std::ranges::find_if(group->Curves, [&](int c) { return BelongsIn(store.Curves[c], column); });
    return curve == group->Curves.end() ? nullptr : store.SampleAt(*curve, point.PointIndex);
}

}  // namespace

std::vector<TJobLog> JobLogColumns(const CurveStore& store, const std::vector<int>& curves) {
    std::vector<TJobLog> columns;
    for (const int index : curves) {
        const TCurve& curve = store.Curves[index];
        if (std::ranges::any_of(columns, [&](const TJobLog& column) { return BelongsIn(curve, column); })) continue;
        columns.push_back({curve.ScaleIndex, curve.Name, curve.Units});
    }
    return columns;
}

JobLogRow JobLogRowOf(const CurveStore& store, const TInfoPoint& point, const std::vector<TJobLog>& columns,
                      const platform::Locale& locale) {
    const auto number = [&](double value) { return platform::FormatFixed(value, 13, 3, locale); };
    const double dateTime = store.Curves[point.CurveIndex].DateTimeAt(store.SampleOf(point)->Time);
    JobLogRow row{point.LabelText, platform::DateTimeText(dateTime, locale), number(point.Depth), {}, point.Comments};
    for (const TJobLog& column : columns) {
        const TCurvePoint* sample = SampleIn(store, point, column);
        row.Values << (sample ? number(sample->Value) : QString());
    }
    return row;
}

}  // namespace graph
