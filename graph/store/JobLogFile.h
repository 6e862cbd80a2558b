#pragma once

#include "graph/store/CurveStore.h"

namespace graph {

/// The job log of all curves as plain text, in columns aligned with blanks.
QStringList JobLogLines(const CurveStore& store, const platform::Locale& locale);

}  // namespace graph
