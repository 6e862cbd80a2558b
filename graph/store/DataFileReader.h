#pragma once

#include "graph/store/CurveImport.h"
#include "platform/text/Progress.h"

namespace graph {

enum class ReadMode {
    /// Every value column becomes a curve of a new group.
    Open,
    /// The columns continue the open curves.
    Append,
};

/// Reads a recorded-data file, all or nothing. False if the user cancelled or the file has no data row.
/// Throws platform::Error.
bool ReadDataFile(CurveStore& store, const QString& path, ReadMode mode, const platform::Locale& locale,
                  ReadPrompts& prompts, const platform::Progress& progress = {});

}  // namespace graph
