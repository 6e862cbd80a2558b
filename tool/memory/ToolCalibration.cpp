#include "tool/memory/ToolCalibration.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text/Error.h"

namespace quova {

using calibration::CalPoint;

std::optional<ToolCalibration> ToolCalibration::Load(const QByteArray& text) {
    try {
        return ToolCalibration(text);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

ToolCalibration::ToolCalibration(QByteArray tableText)
    : text(std::move(tableText)),
      table(calibration::ParseCalTable(text)),
      pressureCoefficients(FitCalCoefficients(table, &CalPoint::Pressure)),
      temperatureCoefficients(FitCalCoefficients(table, &CalPoint::Temperature)),
      vornCal(table) {}

calibration::CalValues ToolCalibration::Convert(Algorithm algorithm, double rawPressure, double rawTemperature) const {
    if (algorithm == Algorithm::VornCal) return vornCal.Convert(rawPressure, rawTemperature);
    const auto pressure = static_cast<float>(rawPressure);
    const auto temperature = static_cast<float>(rawTemperature);
    return {EvalCalCoefficients(pressureCoefficients, pressure, temperature),
            EvalCalCoefficients(temperatureCoefficients, pressure, temperature)};
}

BurstValues ToolCalibration::ConvertBurstSample(Algorithm algorithm, const BurstChannel& channel, double raw,
                                                double rawTemperature) const {
    const double rawPressure = channel.RawPressure(raw, rawTemperature);
    return {Convert(algorithm, rawPressure, rawTemperature).Pressure, rawPressure};
}

std::optional<BurstLevelRange> ToolCalibration::GetBurstLevelRange(const BurstChannel& channel) const {
    CalPoint lowest = table.front();
    CalPoint highest = table.front();
    for (const CalPoint& point : table) {
        if (point.Pressure <= lowest.Pressure) lowest = point;
        if (point.Pressure >= highest.Pressure) highest = point;
    }
    if (lowest.Pressure >= highest.Pressure) lowest.Pressure = highest.Pressure - 1;
    if (lowest.RawPressure >= highest.RawPressure) lowest.RawPressure = highest.RawPressure - 1;

    const BurstLevelRange range{channel.BurstCounts(lowest.RawPressure, lowest.RawTemperature),
                                channel.BurstCounts(highest.RawPressure, highest.RawTemperature), lowest.Pressure,
                                highest.Pressure};
    if (!std::isnormal(range.MaxLevel - range.MinLevel)) return std::nullopt;
    return range;
}

}  // namespace quova
