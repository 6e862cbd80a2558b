#pragma once

#include <QString>

#include "platform/text/Locale.h"
#include "tool/memory/Identity.h"

namespace quova {

/// Relates the counts of the fast burst channel to those of the main pressure sensor.
struct BurstChannel {
    double BurstGain = 144.444967886862;
    double BurstOffset = 4125178.23823974;

    double RawPressure(double burstCounts, double rawTemperature) const;
    double BurstCounts(double rawPressure, double rawTemperature) const;
};

inline constexpr int DefaultPressureGain = 16;

/// The configuration page as the user sees it. Its numbers are texts, with "." as their decimal separator.
struct ConfigFields {
    QString SerialNumber;
    QString BurstGain;
    QString BurstOffset;
    int PressureGain = DefaultPressureGain;
};

struct Configuration {
    ConfigFields Fields;
    BurstChannel Channel;
};

/// What applies when the configuration page cannot be read.
Configuration DefaultConfiguration(const Identity& tool);
Configuration DecodeConfigPage(QByteArrayView page, const Identity& tool);
/// Empty fields get the serial number "SN" and the firmware's burst channel, as they are stored.
ConfigFields WithDefaults(ConfigFields fields, const Identity& tool);
/// Empty fields get the firmware's defaults. A number may be typed with the locale's decimal separator; a text that
/// is no number throws an Error.
QByteArray EncodeConfigPage(const ConfigFields& fields, const Identity& tool, const platform::Locale& locale);

}  // namespace quova
