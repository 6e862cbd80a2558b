#pragma once

#include <QString>

namespace quova {

/// Starts Graph on the data file, which may be empty, and leaves a copy of that file as "temp.rec".
void OpenGraph(const QString& programDir, const QString& dataFile);

}  // namespace quova
