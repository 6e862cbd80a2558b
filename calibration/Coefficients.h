#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "calibration/CalTable.h"

namespace calibration {

/// A polynomial in x = (raw temperature - OffsetX) * ScaleX and y = (raw pressure - OffsetY) * ScaleY.
struct TCalCoefficients {
    int DegreeX = 0;
    double ScaleX = 1;
    int OffsetX = 0;
    int DegreeY = 0;
    double ScaleY = 1;
    int OffsetY = 0;
    /// Terms[j * (DegreeX + 1) + i] multiplies x^i y^j.
    std::vector<double> Terms = {0};
    /// Applied to the polynomial's value.
    double Gain = 1;
    double Offset = 0;
};

/// What a ".cff" or ".cft" file holds.
using TCoefficientSet = TCalCoefficients;

/// The least-squares polynomial of degree 4 in x and in y for one column of the table: &CalPoint::Pressure or
/// &CalPoint::Temperature. It is an Error if the points do not determine its 25 terms.
TCalCoefficients FitCalCoefficients(const CalTable& table, double CalPoint::*column);

/// Nothing if the file ends before its gain and offset, or has a negative degree or more than 441 terms.
/// A file that cannot be read, or a word in the place of a number, is an Error.
std::optional<TCoefficientSet> ReadCoefficientFile(const QString& path);

/// For a quartz gauge x and y are the counts divided by 2^24, whatever the scales and offsets say.
/// A result that overflows is an Error.
double EvalCoefficients(const TCoefficientSet& coefficients, bool quartz, double rawPressure, double rawTemperature);

/// For the tool's counts, whose 24 bits single precision holds exactly.
inline double EvalCalCoefficients(const TCalCoefficients& coefficients, float rawPressure, float rawTemperature) {
    return EvalCoefficients(coefficients, false, rawPressure, rawTemperature);
}

}  // namespace calibration
