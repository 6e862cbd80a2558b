#include <gmock/gmock.h>

#include "tests/support/Files.h"
#include "tool/memory/Setup.h"

namespace quova {
namespace {

// Four counts to the psi, from 1000 counts at 0 psi.
SetupContext Context(int firmwareDay, int model = PageEraseModel, double unitFactor = 1) {
    return {{7, model, firmwareDay}, {1000, 1000 + 4 * 8192, 0, 8192}, unitFactor, support::CommaLocale()};
}

quova::Setup Decoded(const QByteArray& page, const SetupContext& context) {
    return DecodeSetupPage(page, context).value_or(quova::Setup{.Trigger = -1, .Steps = {}});
}

QByteArray StepBytes(const std::vector<ProgramStep>& steps, int count) {
    return EncodeSetupPage({.Steps = steps}, 16, Context(38481)).sliced(512, 8 * count).toHex();
}

TEST(SetupPage, HoldsTheDefaultsAsEachToolWantsThem) {
    const QByteArray old = EncodeSetupPage({}, 32, Context(38238));
    EXPECT_EQ(old.first(13).toHex(' '), "01 9c 44 2e 00 68 09 08 e8 09 00 00 3c");
    EXPECT_TRUE(IsErased(old.sliced(13)));
    EXPECT_EQ(Decoded(old, Context(38238)), (quova::Setup{.Level = 10001, .Steps = {}}));

    const QByteArray recent = EncodeSetupPage({}, 32, Context(38518, SectorEraseModel));
    EXPECT_EQ(recent.first(13).toHex(' '), "01 9c 44 0c 00 68 00 20 e8 00 00 00 3c");
}

TEST(SetupPage, TheLevelIsInTheUsersUnit) {
    const struct {
        int Trigger;
        int Level;
        double UnitFactor;
        std::uint32_t Counts;
        int ReadBack;
    } cases[] = {
        {LevelTrigger, 2000, 1, 9004, 2001},       {WindowTrigger, 2000, 1, 8004, 2001},
        {LevelTrigger, 100, 0.0689476, 6805, 100}, {WindowTrigger, 6895, 6.89476, 4004, 6901},
        {LevelTrigger, 60000, 1, 65535, 16133},
    };
    for (const auto& c : cases) {
        const SetupContext context = Context(38600, PageEraseModel, c.UnitFactor);
        const QByteArray page = EncodeSetupPage({.Trigger = c.Trigger, .Level = c.Level, .Steps = {}}, 16, context);
        EXPECT_EQ(BigEndian(page, 1, 2), c.Counts);
        EXPECT_EQ(Decoded(page, context).Level, c.ReadBack);
    }
    SetupContext belowZero = Context(38600);
    belowZero.Range.MinLevel = -5000;
    EXPECT_EQ(BigEndian(EncodeSetupPage({.Trigger = LevelTrigger, .Level = 1, .Steps = {}}, 16, belowZero), 1, 2), 0);

    // Seven counts to seven psi: 61 counts above the lowest level are 61 psi, and 61 / 7 x 7 is a hair less.
    SetupContext sevens = Context(38600);
    sevens.Range = {0, 7, 0, 7};
    QByteArray page = EncodeSetupPage({.Steps = {}}, 16, sevens);
    page[0] = LevelTrigger;
    PutBigEndian(page, 1, 2, 61);
    EXPECT_EQ(Decoded(page, sevens).Level, 61);
}

TEST(SetupPage, NeverStoresWhatTheToolCannotTake) {
    const auto head = [](int windowLength, int burstLength, int day) {
        const QByteArray page = EncodeSetupPage({-1, 1, windowLength, burstLength, 1, {}}, 16, Context(day));
        return (page.first(1) + page.sliced(3, 2)).toHex(' ');
    };
    EXPECT_EQ(head(1128, -1, 38517), "01 fe 00");
    EXPECT_EQ(head(8, 1, 38517), "01 04 00");
    EXPECT_EQ(head(4515, 1, 38518), "01 fe 01");
    EXPECT_EQ(head(35, 7, 38518), "01 04 04");

    EXPECT_EQ(DecodeSetupPage(QByteArray(ToolPageSize, ErasedByte), Context(38600)), std::nullopt);
    EXPECT_EQ(Decoded(QByteArray(ToolPageSize, 0), Context(38600)).WindowLength, 35);
}

TEST(SetupPage, StepsAreStoredByTheirEndTimes) {
    const std::vector<ProgramStep> steps{{"On", "1", "n/a"}, {"Off", "2", "70000"}, {"Off", "0,5", "x"}};
    EXPECT_EQ(StepBytes(steps, 5),
              "00000e1000010001"
              "00002a300000fffe"
              "0000313800000001"
              "ffffffff00010001"
              "ffffffffffffffff");

    std::vector<ProgramStep> shown{{"On", "1,00", "n/a"}, {"Off", "2,00", "65534"}, {"Off", "0,50", "1"}};
    shown.resize(ProgramStepCount);
    EXPECT_EQ(Decoded(EncodeSetupPage({.Steps = steps}, 16, Context(38481)), Context(38481)).Steps, shown);

    EXPECT_EQ(StepBytes({{"Off", "4,1", "5"}, {"On", " ", ""}, {"On", "1", ""}}, 2),
              "000039a800000005ffffffff00010001");
    EXPECT_EQ(StepBytes({{"On", "soon", ""}}, 1), "ffffffffffffffff");
    EXPECT_EQ(StepBytes({{"On", "-1", ""}}, 1), "ffffffffffffffff");
}

TEST(WindowLength, StepsFromOneStorableLengthToTheNext) {
    EXPECT_EQ(StepWindowLength(195, WindowStep::WheelUp, {}), 203);
    EXPECT_EQ(StepWindowLength(195, WindowStep::WheelDown, {}), 187);
    for (const auto& [day, shortest, longest] : {std::tuple(38517, 8, 1128), std::tuple(38518, 35, 4515)}) {
        const Identity tool{.FirmwareDay = day};
        EXPECT_EQ(MinWindowLength(tool), shortest);
        EXPECT_EQ(MaxWindowLength(tool), longest);
        int length = shortest;
        for (int step = 0; step < 126; ++step) length = StepWindowLength(length, WindowStep::ButtonUp, tool);
        EXPECT_EQ(length, longest);
        for (int step = 0; step < 126; ++step) length = StepWindowLength(length, WindowStep::ButtonDown, tool);
        EXPECT_EQ(length, shortest);
    }
}

}  // namespace
}  // namespace quova
