#include "graph/store/JobLogFile.h"

#include <algorithm>

#include "common/LabelResGraph.h"
#include "graph/store/JobLog.h"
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
    const auto width = [&](double number) { return platform::FormatFixed(number, 13, 3, locale).size(); };
    const bool depths = std::ranges::any_of(store.InfoPoints, &TInfoPoint::GradientPoint);
    for (const TInfoPoint& point : store.InfoPoints) {
        widths.Label = std::max(widths.Label, point.LabelText.size());
        if (depths) widths.Depth = std::max(widths.Depth, width(point.Depth) + 4);
        if (const TCurvePoint* sample = store.SampleOf(point)) {
            widths.Value = std::max(widths.Value, width(sample->Value));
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

QStringList JobLogLines(const CurveStore& store, const platform::Locale& locale) {
    const std::vector<TJobLog> columns = JobLogColumns(store, store.CurvesIn(SelectionScope::AllCurves));
    const Widths widths = Measure(store, columns, locale);
    QStringList lines = Headings(columns, widths);
    for (const TInfoPoint& point : store.InfoPoints) {
        if (!store.SampleOf(point)) continue;
        const JobLogRow row = JobLogRowOf(store, point, columns, locale);
        QString text = row.Label.rightJustified(widths.Label) + row.Time.rightJustified(widths.Time);
        if (widths.Depth > 0) text += row.Depth.rightJustified(widths.Depth);
        // The width comes from the points' own values; another curve's may be longer.
        for (const QString& value : row.Values) text += (u' ' + value).rightJustified(widths.Value);
        lines += (text + Blanks(5) + row.Comments).split(u'\n');
    }
    return lines;
}

}  // namespace graph
