#pragma once

#include "graph/report/ReportOptions.h"
#include "platform/text/IniFile.h"

namespace graph {

/// Changes only the fields that the settings file keeps. A key that is missing or unusable gives the default.
void ReadReportSettings(const platform::IniFile& file, ReportOptions& options);
void WriteReportSettings(platform::IniFile& file, const ReportOptions& options);

}  // namespace graph
