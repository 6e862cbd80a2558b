#pragma once

#include <cmath>
#include <vector>

#include "calibration/CalTable.h"
#include "platform/text/TextFile.h"
#include "tests/support/Files.h"

namespace calibration {

inline QString DataPath(const QString& name) {
    return support::SourcePath("tests/calibration/data/" + name);
}

/// The rows of a .csv file: raw counts, the region they lie in, and the values they must convert to. The
/// polynomials' values were solved in exact arithmetic, the surface's from the conditions that define it.
inline std::vector<QStringList> ReadCases(const QString& name) {
    std::vector<QStringList> cases;
    for (const QString& line : platform::ReadLines(DataPath(name)).mid(1)) cases.push_back(line.split(u','));
    return cases;
}

/// An exactly regular grid of counts, on which points are in line and circles tie.
inline CalTable GridTable(int pressures, int temperatures) {
    CalTable table;
    for (int row = 0; row < temperatures; ++row) {
        for (int column = 0; column < pressures; ++column) {
            table.push_back({1000.0 * column + 7 * row * row + column * column * row, 25.0 * row + std::sin(column),
                             4e6 + 300000.0 * column, 9e6 + 200000.0 * row});
        }
    }
    return table;
}

}  // namespace calibration
