#pragma once

#include "tool/memory/ToolCalibration.h"

namespace quova {

/// psi = (raw pressure - 4000000) / 500 and DegC = (raw temperature - 8000000) / 20000. The highest pressure, 10000
/// psi, comes first; the last line of each pressure has 10500000 counts of temperature.
inline ToolCalibration PlaneCalibration() {
    QByteArray text = "a\nb\nc\nd\n";
    for (int psi = 10000; psi >= 0; psi -= 2000) {
        for (int degC = 0; degC <= 125; degC += 25) {
            text += QString::asprintf("%d, %d, %d, %d\n", psi, degC, 4000000 + 500 * psi, 8000000 + 20000 * degC)
                        .toLatin1();
        }
    }
    return ToolCalibration::Load(text).value();  // NOLINT(bugprone-unchecked-optional-access)
}

}  // namespace quova
