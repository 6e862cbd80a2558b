#include <gmock/gmock.h>

#include "platform/text/Error.h"
#include "simulator/Records.h"
#include "tests/support/Files.h"
#include "tool/memory/Configuration.h"

namespace quova {
namespace {

using simulator::EncodeConfig;
using testing::FieldsAre;

const Identity Early{.FirmwareDay = 38238};
const Identity Later{.FirmwareDay = 38239};

TEST(ConfigPage, StoresItsNumbersWithAPointUnderAnyLocale) {
    const platform::Locale comma = support::CommaLocale();
    EXPECT_EQ(EncodeConfigPage({"1234567890123456789012345", "1,5", "-2.25", 8}, Later, comma),
              EncodeConfig("12345678901234567890", "1.5", "-2.25", "8"));
    EXPECT_EQ(EncodeConfigPage({}, Early, comma), EncodeConfig("SN", "144.444967886862", "4125178.23823974", "16"));
    EXPECT_EQ(EncodeConfigPage({}, Later, comma), EncodeConfig("SN", "544.10413812003", "-7756280.7310536", "16"));
    EXPECT_THROW(EncodeConfigPage({"A", "1x", "2", 8}, Later, comma), platform::Error);
}

TEST(ConfigPage, FallsBackOnDefaults) {
    const Configuration sound = DecodeConfigPage(EncodeConfig("12345678901234567890", "1.5", "2", "8.9"), Early);
    EXPECT_THAT(sound.Fields, FieldsAre("12345678901234567890", "1.5", "2", 8));
    EXPECT_THAT(sound.Channel, FieldsAre(1.5, 2));

    const Configuration blank = DecodeConfigPage(QByteArray(ToolPageSize, ErasedByte), Early);
    EXPECT_THAT(blank.Fields, FieldsAre("SN", "544.10413812003", "-7756280.7310536", 16));
    EXPECT_THAT(blank.Channel, FieldsAre(544.10413812003, -7756280.7310536));

    const Configuration damaged = DecodeConfigPage(EncodeConfig("A", "1.5", "2", "x"), Early);
    EXPECT_EQ(damaged.Fields.PressureGain, 16);
    EXPECT_THAT(damaged.Channel, FieldsAre(144.444967886862, 4125178.23823974));
}

}  // namespace
}  // namespace quova
