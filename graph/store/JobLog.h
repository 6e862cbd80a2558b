#pragma once

#include <vector>

#include "graph/store/CurveStore.h"

// The job log is a table of the info points. Its file and its report pages share these texts.
namespace graph {

/// One column for each name among the curves, in their order. Curves of one name get a column each if their units
/// differ, or if they are in one group.
std::vector<TJobLog> JobLogColumns(const CurveStore& store, const std::vector<int>& curves);

struct JobLogRow {
    QString Label;
    QString Time;
    QString Depth;
    /// One for each column; empty where the point's group has no such curve.
    QStringList Values;
    QString Comments;
};

/// The point must lie on a sample.
JobLogRow JobLogRowOf(const CurveStore& store, const TInfoPoint& point, const std::vector<TJobLog>& columns,
                      const platform::Locale& locale);

}  // namespace graph
