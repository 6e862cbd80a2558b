#include "graph/store/JobLog.h"

#include <algorithm>

#include "common/LabelResGraph.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

/// In characters.
struct Widths {
    qsizetype Label = 0;
    qsizetype Time = 0;
    /// 0 without a depth column.
    qsizetype Depth = 0;
    qsizetype Value = 0;
};

Widths Measure(const CurveStore& store, const std::vector<TJobLog>& columns, const platform::Locale& locale) {
    Widths widths{.Label = LabelResGraph::tr("Label").size(),
                  .Time = platform::DateTimeText(platform::Now(), locale).size() + 3,
                  .Value = LabelResGraph::tr("Comments").size()};
    const bool depths = std::ranges::any_of(store.InfoPoints, &TInfoPoint::GradientPoint);
    for (const TInfoPoint& point : store.InfoPoints) {
        widths.Label = std::max(widths.Label, point.LabelText.size());
        if (depths) widths.Depth = std::max(widths.Depth, JobLogNumber(point.Depth, locale).size() + 4);
        if (const TCurvePoint* sample = store.SampleOf(point)) {
            widths.Value = std::max(widths.Value, JobLogNumber(sample->Value, locale).size());
        }
    }
    for (const TJobLog& column : columns) {
        widths.Value = std::max({widths.Value, column.CurveName.size(), column.Units.size()});
    }
    widths.Value += 3;
    return widths;
}

QString Blanks(qsizetype count) {
    return {count, u' '};
}

QStringList Headings(const std::vector<TJobLog>& columns, const Widths& widths) {
    QString names = LabelResGraph::tr("Label").rightJustified(widths.Label) +
                    LabelResGraph::tr("Time").rightJustified(widths.Time / 2) + Blanks(widths.Time / 2);
    if (widths.Depth > 0) names += LabelResGraph::tr("Depth").rightJustified(widths.Depth);
    QString units = Blanks(widths.Label + widths.Time + widths.Depth);
    for (const TJobLog& column : columns) {
        names += column.CurveName.rightJustified(widths.Value);
        units += column.Units.rightJustified(widths.Value);
    }
    return {LabelResGraph::tr("*****  Job Log File  *****"), {}, names + "   " + LabelResGraph::tr("Comments"), units};
}

}  // namespace

std::vector<TJobLog> JobLogColumns(const CurveStore& store, const std::vector<int>& curves) {
    std::vector<TJobLog> columns;
    for (const int index : curves) {
        const TCurve& curve = store.Curves[index];
        if (std::ranges::find(columns, curve.Name, &TJobLog::CurveName) == columns.end()) {
            columns.push_back({curve.ScaleIndex, curve.Name, curve.Units});
        }
    }
    return columns;
}

QString JobLogNumber(double value, const platform::Locale& locale) {
    return platform::FormatFixed(value, 13, 3, locale);
}

QString JobLogTime(const CurveStore& store, const TInfoPoint& point, const platform::Locale& locale) {
    const TCurvePoint* sample = store.SampleOf(point);
    return sample ? platform::DateTimeText(store.Curves[point.CurveIndex].DateTimeAt(sample->Time), locale) : QString();
}

QStringList JobLogValues(const CurveStore& store, const TInfoPoint& point, const TJobLog& column,
                         const platform::Locale& locale) {
    QStringList values;
    const TCorrespond* group = store.GroupOf(point.CurveIndex);
    if (!group) return values;
    for (const int curve : group->Curves) {
        const TCurvePoint* sample = store.SampleAt(curve, point.PointIndex);
        if (sample && store.Curves[curve].Name == column.CurveName) values << JobLogNumber(sample->Value, locale);
    }
    return values;
}

QStringList JobLogLines(const CurveStore& store, const platform::Locale& locale) {
    const std::vector<TJobLog> columns = JobLogColumns(store, store.CurvesIn(SelectionScope::AllCurves));
    const Widths widths = Measure(store, columns, locale);
    QStringList lines = Headings(columns, widths);
    for (const TInfoPoint& point : store.InfoPoints) {
        QString row = point.LabelText.rightJustified(widths.Label);
        row += JobLogTime(store, point, locale).rightJustified(widths.Time);
        if (widths.Depth > 0) row += JobLogNumber(point.Depth, locale).rightJustified(widths.Depth);
        for (const TJobLog& column : columns) {
            const QStringList values = JobLogValues(store, point, column, locale);
            if (values.isEmpty()) row += Blanks(widths.Value);
            for (const QString& value : values) row += value.rightJustified(widths.Value);
        }
        lines += (row + Blanks(5) + point.Comments).split(u'\n');
    }
    return lines;
}

}  // namespace graph
