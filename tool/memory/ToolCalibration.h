#pragma once

#include "calibration/Coefficients.h"
#include "calibration/VornCal.h"
#include "tool/memory/Configuration.h"
#include "tool/memory/Setup.h"

namespace quova {

enum class Algorithm { Coefficients, VornCal };

struct BurstValues {
    /// psi
    double Pressure = 0;
    /// On the scale of the main sensor's counts.
    double RawPressure = 0;
};

/// A tool's calibration table, made ready for both algorithms.
class ToolCalibration {
public:
    /// Nothing if the text is no table or the polynomials cannot be fitted to it.
    static std::optional<ToolCalibration> Load(const QByteArray& text);

    const QByteArray& Text() const { return text; }

    /// Both throw an Error where the algorithm gives no value.
    calibration::CalValues Convert(Algorithm algorithm, double rawPressure, double rawTemperature) const;
    BurstValues ConvertBurstSample(Algorithm algorithm, const BurstChannel& channel, double raw,
                                   double rawTemperature) const;

    /// Nothing if the burst channel cannot tell the ends of the table apart, as with a gain of 0.
    std::optional<BurstLevelRange> GetBurstLevelRange(const BurstChannel& channel) const;

private:
    explicit ToolCalibration(QByteArray tableText);

    QByteArray text;
    calibration::CalTable table;
    calibration::TCalCoefficients pressureCoefficients;
    calibration::TCalCoefficients temperatureCoefficients;
    calibration::TVornCal vornCal;
};

}  // namespace quova
