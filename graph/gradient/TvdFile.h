#pragma once

#include <array>

#include "graph/gradient/GradientState.h"
#include "platform/text/Locale.h"

// The TVD file: a heading, then "depth,tvd" on each line. Its numbers have "." as their decimal separator; those of
// the table have the locale's. Both functions throw a platform::Error.
namespace graph {

/// The headings of the TVD table as files hold them, in every language.
inline constexpr std::array<const char*, 2> TvdFileHeadings = {"Depth (md)", "     TVD"};

/// Leaves out incomplete rows, and refuses a table with a cell that is not a number.
void WriteTvdFile(const QString& path, const TvdTable& table, const platform::Locale& locale);
TvdTable ReadTvdFile(const QString& path, const platform::Locale& locale);

}  // namespace graph
