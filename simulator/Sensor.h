#pragma once

#include <QByteArray>

#include "simulator/Records.h"
#include "simulator/Well.h"

namespace simulator {

/// What the sensor counts. Each channel bends a little and feels the other.
Counts SensorCounts(well::Conditions conditions);

/// The sensor's calibration table, from 0 to 10000 psi and 0 to 150 DegC, as the text of a ".dat" file.
QByteArray SensorCalTable();

/// The fast 16-bit pressure channel: raw pressure = (raw temperature / 2^24 + 1) * Gain * value + Offset.
struct BurstChannel {
    explicit BurstChannel(int firmwareDay);

    std::uint16_t Value(Counts counts) const;

    double Gain;
    double Offset;
};

}  // namespace simulator
