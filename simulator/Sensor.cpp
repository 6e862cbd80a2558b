#include "simulator/Sensor.h"

#include <algorithm>
#include <cmath>

#include <QString>

namespace simulator {

Counts SensorCounts(well::Conditions conditions) {
    const double p = conditions.Pressure;
    const double t = conditions.Temperature - 20;
    return {static_cast<int>(std::lround(4.3e6 + 600 * p + 1e-4 * p * p + 900 * t - 0.01 * p * t)),
            static_cast<int>(std::lround(9.3e6 + 15000 * t - 0.5 * t * t + 1.5 * p))};
}

QByteArray SensorCalTable() {
    QByteArray text =
        "Simulated sensor\r\n0 to 10000 psi, 0 to 150 DegC\r\n\r\npsi, DegC, raw pressure, raw temperature\r\n";
    for (int degC = 0; degC <= 150; degC += 25) {
        for (int psi = 0; psi <= 10000; psi += 1000) {
            const Counts counts = SensorCounts({1.0 * psi, 1.0 * degC});
            text += QString::asprintf("%d.00, %d.00, %d, %d\r\n", psi, degC, counts.Pressure, counts.Temperature)
                        .toLatin1();
        }
    }
    return text;
}

BurstChannel::BurstChannel(int firmwareDay)
    : Gain(firmwareDay < AdjustableGainDay ? 144.444967886862 : 544.10413812003),
      Offset(firmwareDay < AdjustableGainDay ? 4125178.23823974 : -7756280.7310536) {}

std::uint16_t BurstChannel::Value(Counts counts) const {
    const double value = (counts.Pressure - Offset) / ((counts.Temperature / double{1 << 24} + 1) * Gain);
    return static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0, 65535.0)));
}

}  // namespace simulator
