#include <gtest/gtest.h>

#include "calibration/Coefficients.h"
#include "calibration/VornCal.h"
#include "simulator/Example.h"
#include "simulator/Sensor.h"
#include "simulator/Well.h"
#include "tests/support/Files.h"

namespace simulator {
namespace {

using namespace calibration;

TEST(Example, BothCalibrationsRecoverTheWell) {
    const CalTable table = ParseCalTable(SensorCalTable());
    const TVornCal surface(table);
    const TCalCoefficients pressure = FitCalCoefficients(table, &CalPoint::Pressure);
    const TCalCoefficients temperature = FitCalCoefficients(table, &CalPoint::Temperature);
    for (const auto& [seconds, rawPressure, rawTemperature] : ExampleJob()) {
        const well::Conditions truth = well::AtTime(seconds);
        ASSERT_NEAR(EvalCalCoefficients(pressure, rawPressure, rawTemperature), truth.Pressure, 0.03);
        ASSERT_NEAR(EvalCalCoefficients(temperature, rawPressure, rawTemperature), truth.Temperature, 0.005);
        ASSERT_NEAR(surface.Convert(rawPressure, rawTemperature).Pressure, truth.Pressure, 0.1);
        ASSERT_NEAR(surface.Convert(rawPressure, rawTemperature).Temperature, truth.Temperature, 0.01);
    }
}

TEST(Example, TheToolRestsAtEachStop) {
    for (const auto& [hours, depth] : well::Stops) {
        for (const int offset : {-well::StopSeconds / 2, 0, well::StopSeconds / 2}) {
            EXPECT_DOUBLE_EQ(well::AtTime(hours * 3600 + offset).Pressure, well::AtDepth(depth).Pressure);
            EXPECT_DOUBLE_EQ(well::AtTime(hours * 3600 + offset).Temperature, well::AtDepth(depth).Temperature);
        }
    }
}

TEST(Records, HaveTheLayoutOfTheirFirmware) {
    EXPECT_EQ(EncodeJob({{0x10203, 0x040506, 0x070809}, GapMarker(3)}),
              QByteArray::fromHex("3700000000000000 0203 040506 070809 0000000000000003"));

    const Burst burst{0x010203, 1, 0x040506, 7, {0xA1A2, 0xB1B2}};
    EXPECT_EQ(EncodeBurst(burst, 38468), QByteArray::fromHex("38 010203 01 040506 07 0000 a1a2 b1b2"));
    EXPECT_EQ(EncodeBurst(burst, 38467), QByteArray::fromHex("38 010203 01 040506 07 000000 a2a1 b2b1"));
    EXPECT_EQ(EncodeBurst({0x010203, 2, 0x040506, 7, {0xA1A2}}, 37963),
              QByteArray::fromHex("38 010203 02 000000 00 0000 a2a1"));
}

}  // namespace
}  // namespace simulator
