#pragma once

#include <array>

namespace quova {

struct Unit {
    const char* Name;
    double Factor;
    double Offset = 0;

    /// From psi, or from DegC.
    double Convert(double value) const { return value * Factor + Offset; }
};

inline constexpr std::array<Unit, 5> PressureUnits{
    {{"psi", 1.0}, {"kPa", 6.89476}, {"Bar", 0.0689476}, {"MPa", 0.00689476}, {"kg/cm2", 0.070309}}};
inline constexpr std::array<Unit, 3> TemperatureUnits{{{"DegF", 1.8, 32}, {"DegC", 1.0}, {"Kelvin", 1.0, 273.15}}};

/// The units that the user has chosen, as places in the lists above.
struct Units {
    int PressureIndex = 0;
    int TemperatureIndex = 1;

    const Unit& Pressure() const { return PressureUnits.at(PressureIndex); }
    const Unit& Temperature() const { return TemperatureUnits.at(TemperatureIndex); }
    double PressureUnitFactor() const { return Pressure().Factor; }
};

}  // namespace quova
