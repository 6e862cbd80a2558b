#include "graph/store/JobLog.h"

#include <algorithm>

#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

std::vector<int> GroupMembers(const CurveStore& store, int curve) {
    const TCorrespond* group = store.GroupOf(curve);
    return group ? group->Curves : std::vector{curve};
}

TJobLog ColumnOf(const CurveStore& store, int curve) {
    TJobLog column{store.Curves[curve].Name, store.Curves[curve].Units};
    for (const int member : GroupMembers(store, curve)) {
        if (member == curve) break;
        const TCurve& earlier = store.Curves[member];
        if (earlier.Name == column.CurveName && earlier.Units == column.Units) ++column.Namesakes;
    }
    return column;
}

const TCurvePoint* SampleIn(const CurveStore& store, const TInfoPoint& point, const TJobLog& column) {
    for (const int member : GroupMembers(store, point.CurveIndex)) {
        if (ColumnOf(store, member) == column) return store.SampleAt(member, point.PointIndex);
    }
    return nullptr;
}

}  // namespace

std::vector<TJobLog> JobLogColumns(const CurveStore& store, const std::vector<int>& curves) {
    std::vector<TJobLog> columns;
    for (const int curve : curves) {
        TJobLog column = ColumnOf(store, curve);
        if (std::ranges::find(columns, column) == columns.end()) columns.push_back(std::move(column));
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
