#pragma once

#include <vector>

#include <QByteArrayView>

#include "platform/text/Locale.h"

namespace calibration {

/// A reference point: what the sensor counted at a known pressure and temperature.
struct CalPoint {
    double Pressure = 0;     ///< psi
    double Temperature = 0;  ///< DegC
    double RawPressure = 0;
    double RawTemperature = 0;
};

/// The points of a ".dat" file, in the order of its lines.
using CalTable = std::vector<CalPoint>;

/// Four lines of free text, then one point to a line: its four numbers, separated by commas.
/// Any other line, even an empty one, is an Error.
CalTable ParseCalTable(QByteArrayView text, const platform::Locale& locale = {});
CalTable ReadCalTable(const QString& path, const platform::Locale& locale = {});

}  // namespace calibration
