#pragma once

#include <string>
#include <vector>

#include "graph/store/CurveImport.h"
#include "platform/text/Progress.h"

namespace graph {

/// Where the data are in a foreign text file, and how they are written. Lines and tokens count from 1.
struct ImportTemplate {
    /// Further tokens of a row are ignored.
    static constexpr int MaxTokens = 49;

    int StartRow = 8;
    int FirstColumn = 2;
    int Columns = 1;
    /// The tokens before the first column are a date-time. Otherwise token 1 is the elapsed time in hours.
    bool RealTime = false;
    platform::Locale Locale = {};
};

/// Up to the first 100 lines of a file. Throws platform::Error.
std::vector<std::string> ReadPreviewLines(const QString& path);

/// Makes a new group of the template's columns, all or nothing. False if the user cancelled. Throws platform::Error.
bool ImportWithTemplate(CurveStore& store, const QString& path, const ImportTemplate& layout, ReadPrompts& prompts,
                        const platform::Progress& progress = {});

}  // namespace graph
