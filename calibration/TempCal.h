#pragma once

#include <algorithm>
#include <vector>

#include <QString>

#include "platform/text/Locale.h"

namespace calibration {

enum class TPrec {
    None,            ///< The line through the two rows around the reading.
    PrecisionOn,     ///< Blends in the lines through the pairs of rows farther out.
    PrecisionOnAdv,  ///< Also the lines that reach farther out on one side than on the other.
};

/// Converts single readings through a ".tdat" table: four lines of free text, then "value,reading" to a line.
class TTempCal {
public:
    const QString& DatFileName() const { return datFileName; }
    /// Loads the table. After an Error the previous table and name still hold.
    void SetDatFileName(const QString& path, const platform::Locale& locale = {});

    void SetPrecision(TPrec value) { precision = value; }
    /// How many rows on each side of a reading take part.
    void SetPrecisionLevel(int value) { precisionLevel = std::max(value, 1); }
    /// How many times more a line weighs than the next one farther out.
    void SetPrecisionRate(int value) { precisionRate = std::max(value, 1); }

    /// Extrapolates beyond the table. Fewer than two rows, or a line through two equal readings, is an Error.
    double Convert(double reading) const;

private:
    struct Row {
        double Value;
        double Reading;
    };

    double Line(int low, int high, double reading) const;

    QString datFileName;
    /// By ascending reading.
    std::vector<Row> rows;
    TPrec precision = TPrec::PrecisionOn;
    int precisionLevel = 4;
    int precisionRate = 10;
};

}  // namespace calibration
