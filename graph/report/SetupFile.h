#pragma once

#include "graph/report/ReportOptions.h"

// The ".stp" file: the layout of a report and the company's details, without anything about one test.
namespace graph {

void WritePrintoutSetup(const QString& path, const ReportOptions& options);
/// A missing file changes nothing. A damaged one throws Error, and the values read before the damage stay.
void ReadPrintoutSetup(const QString& path, ReportOptions& options);

}  // namespace graph
