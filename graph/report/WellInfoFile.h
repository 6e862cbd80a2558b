#pragma once

#include "graph/report/ReportOptions.h"

// The ".well" file: the texts and items of one well and its test, and the comments. Both functions throw Error.
namespace graph {

void WriteWellInfo(const QString& path, const ReportOptions& options);
/// A missing file changes nothing.
void ReadWellInfo(const QString& path, ReportOptions& options);

}  // namespace graph
