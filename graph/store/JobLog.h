#pragma once

#include "graph/store/CurveStore.h"

// The job log: a table of the info points, saved as a text file or printed in the report.
namespace graph {

/// One column for each name among these curves, made from the first curve that has it.
std::vector<TJobLog> JobLogColumns(const CurveStore& store, const std::vector<int>& curves);

/// A depth or a value.
QString JobLogNumber(double value, const platform::Locale& locale);
/// The date and time of the point's sample.
QString JobLogTime(const CurveStore& store, const TInfoPoint& point, const platform::Locale& locale);
/// What the curves of the point's group that have the column's name read at its sample: as a rule one value, or none.
QStringList JobLogValues(const CurveStore& store, const TInfoPoint& point, const TJobLog& column,
                         const platform::Locale& locale);

/// The lines of the job log file.
QStringList JobLogLines(const CurveStore& store, const platform::Locale& locale);

}  // namespace graph
