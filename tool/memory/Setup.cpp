#include "tool/memory/Setup.h"

#include <algorithm>

#include "platform/text/Numbers.h"

namespace quova {
namespace {

using platform::Trunc;

constexpr int TriggerAt = 0;
constexpr int LevelAt = 1;
constexpr int WindowAt = 3;
constexpr int BurstLengthAt = 4;
constexpr int ChannelsAt = 5;
constexpr int TimeoutAt = 11;
constexpr int StepsAt = 512;
constexpr int StepSize = 8;
constexpr std::uint32_t NoEndTime = 0xFFFFFFFF;

// Window lengths are counted in 1/225 s or 4/225 s. Whole numbers keep the truncations exact.
constexpr int CodesPerSecond = 225;

int WindowScale(const Identity& tool) {
    return tool.HasLongWindows() ? 4 : 1;
}

int WindowCodes(int milliseconds, const Identity& tool) {
    return milliseconds * CodesPerSecond / (1000 * WindowScale(tool));
}

int WindowMilliseconds(int codes, const Identity& tool) {
    return codes * 1000 * WindowScale(tool) / CodesPerSecond;
}

int Even(int codes) {
    return codes / 2 * 2;
}

int WindowLengthAfter(int length, WindowStep step, const Identity& tool) {
    const auto up = [&](int lead) { return Even(WindowCodes(length + lead * WindowScale(tool), tool) + 1); };
    const auto down = [&](int lead) { return Even(WindowCodes(length - lead, tool)); };
    if (step == WindowStep::ButtonUp) return WindowMilliseconds(up(5), tool);
    if (step == WindowStep::ButtonDown) return WindowMilliseconds(down(0), tool);
    if (step == WindowStep::WheelUp) return WindowMilliseconds(up(6), tool) - 1;
    return WindowMilliseconds(down(1), tool) + 1;
}

int LevelCounts(int level, int trigger, const SetupContext& context) {
    const BurstLevelRange& range = context.Range;
    const double psi = level / context.PressureUnitFactor;
    const double change = (psi + 1) / (range.MaxPref - range.MinPref) * (range.MaxLevel - range.MinLevel);
    return std::clamp(Trunc(trigger == LevelTrigger ? change + range.MinLevel : change), 0, 65535);
}

int LevelValue(double counts, int trigger, const SetupContext& context) {
    const BurstLevelRange& range = context.Range;
    const double levelRange = range.MaxLevel - range.MinLevel;
    const double pressureRange = range.MaxPref - range.MinPref;
    // Level mode multiplies first, window mode divides first: the order decides on which side of a whole number a
    // level falls.
    const double psi = trigger == LevelTrigger ? pressureRange * (counts - range.MinLevel) / levelRange
                                               : counts / levelRange * pressureRange;
    return Trunc(psi * context.PressureUnitFactor);
}

bool IsPresent(const ProgramStep& step) {
    const auto filled = [](const QString& cell) { return !cell.isEmpty() && cell != " "; };
    return filled(step.Duration) && filled(step.Bursting);
}

std::optional<double> Amount(const QString& cell, const platform::Locale& locale) {
    const auto number = platform::ParseNumber(cell, locale);
    return number && *number >= 0 ? number : std::nullopt;
}

void PutStep(QByteArray& page, int at, std::uint32_t endTime, bool bursting, int interval) {
    PutBigEndian(page, at, 4, endTime);
    PutBigEndian(page, at + 4, 2, bursting ? 1 : 0);
    PutBigEndian(page, at + 6, 2, interval);
}

void EncodeSteps(QByteArray& page, const std::vector<ProgramStep>& steps, const platform::Locale& locale) {
    int at = StepsAt;
    std::int64_t endTime = 0;
    for (const ProgramStep& step : steps) {
        if (!IsPresent(step)) break;
        const auto hours = Amount(step.Duration, locale);
        if (!hours) return;
        // In binary 4.1 hours come to a hair less than their 14760 seconds.
        endTime = std::min<std::int64_t>(endTime + Trunc(*hours * 3600 + 1e-6), NoEndTime - 1);
        const int interval = std::min(Trunc(Amount(step.SampleRate, locale).value_or(1)), 65534);
        PutStep(page, at, static_cast<std::uint32_t>(endTime), step.Bursting != BurstingOff, interval);
        at += StepSize;
    }
    PutStep(page, at, NoEndTime, true, 1);
}

std::vector<ProgramStep> DecodeSteps(QByteArrayView page, const platform::Locale& locale) {
    std::vector<ProgramStep> steps(ProgramStepCount);
    double startTime = 0;
    for (int index = 0; index < ProgramStepCount; ++index) {
        const int at = StepsAt + index * StepSize;
        const std::uint32_t endTime = BigEndian(page, at, 4);
        if (endTime == 0) break;
        if (endTime != NoEndTime) {
            const bool bursting = BigEndian(page, at + 4, 2) != 0;
            steps[index] = {bursting ? BurstingOn : BurstingOff,
                            platform::FormatFixed((endTime - startTime) / 3600, 15, 2, locale),
                            bursting ? NoSampleRate : QString::number(BigEndian(page, at + 6, 2))};
        }
        startTime = endTime;
    }
    return steps;
}

}  // namespace

QByteArray EncodeSetupPage(const Setup& setup, int pressureGain, const SetupContext& context) {
    const Identity& tool = context.Tool;
    const int trigger = setup.Trigger == LevelTrigger ? LevelTrigger : WindowTrigger;
    const int windowCode = Even(WindowCodes(setup.WindowLength + WindowScale(tool), tool)) + 2;
    const char modelByte = tool.ErasesSectors() ? 0 : 9;
    const char gain = static_cast<char>(tool.HasPressureGain() ? pressureGain : 8);
    const QByteArray channels =
        QByteArray("\x68").append(modelByte).append(gain).append('\xE8').append(modelByte) + '\0';

    QByteArray page(ToolPageSize, ErasedByte);
    PutBigEndian(page, TriggerAt, 1, trigger);
    PutBigEndian(page, LevelAt, 2, LevelCounts(setup.Level, trigger, context));
    PutBigEndian(page, WindowAt, 1, std::clamp(windowCode, 2, 254));
    PutBigEndian(page, BurstLengthAt, 1, AllowedBurstLength(setup.BurstLength, tool));
    page.replace(ChannelsAt, channels.size(), channels);
    PutBigEndian(page, TimeoutAt, 2, setup.LevelTimeout);
    if (tool.HasProgramSteps()) EncodeSteps(page, setup.Steps, context.Locale);
    return page;
}

std::optional<Setup> DecodeSetupPage(QByteArrayView page, const SetupContext& context) {
    if (page[BurstLengthAt] == ErasedByte) return std::nullopt;
    const Identity& tool = context.Tool;
    Setup setup;
    setup.Trigger = page[TriggerAt] == WindowTrigger ? WindowTrigger : LevelTrigger;
    setup.Level = LevelValue(BigEndian(page, LevelAt, 2), setup.Trigger, context);
    setup.WindowLength =
        std::max(WindowMilliseconds(static_cast<uchar>(page[WindowAt]) - 2, tool), MinWindowLength(tool));
    setup.BurstLength = static_cast<uchar>(page[BurstLengthAt]);
    setup.LevelTimeout = static_cast<int>(BigEndian(page, TimeoutAt, 2));
    if (tool.HasProgramSteps()) setup.Steps = DecodeSteps(page, context.Locale);
    return setup;
}

int AllowedBurstLength(int index, const Identity& tool) {
    return index == 1 && !tool.HasLongWindows() ? 0 : std::clamp(index, 0, 4);
}

int MinWindowLength(const Identity& tool) {
    return WindowMilliseconds(2, tool);
}

int MaxWindowLength(const Identity& tool) {
    return WindowMilliseconds(254, tool);
}

int StepWindowLength(int length, WindowStep step, const Identity& tool) {
    const int direction = step == WindowStep::ButtonUp || step == WindowStep::WheelUp ? 1 : -1;
    // From some lengths the truncations lead straight back; a start a little further on gets past them.
    int next = length;
    for (int start = length; (next - length) * direction <= 0; start += direction) {
        next = WindowLengthAfter(start, step, tool);
    }
    return next;
}

}  // namespace quova
