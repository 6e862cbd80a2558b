#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/text/Locale.h"
#include "tool/memory/Identity.h"

namespace quova {

inline constexpr int LevelTrigger = 0;
inline constexpr int WindowTrigger = 1;
inline constexpr int ProgramStepCount = 10;

inline constexpr char BurstingOn[] = "On";
inline constexpr char BurstingOff[] = "Off";
/// The sample interval of a step that is bursting.
inline constexpr char NoSampleRate[] = "n/a";

/// A row of the step grid, as it was typed.
struct ProgramStep {
    QString Bursting;
    /// Hours.
    QString Duration;
    /// Seconds from one sample to the next.
    QString SampleRate;

    bool operator==(const ProgramStep&) const = default;
};

/// How the tool records. An index is -1 where nothing is selected.
struct Setup {
    int Trigger = WindowTrigger;
    /// A pressure, or a change of pressure, in the user's unit.
    int Level = 10000;
    /// Milliseconds.
    int WindowLength = 195;
    /// A burst is taken at 115200 / 2^index samples a second.
    int BurstLength = 0;
    /// Seconds.
    int LevelTimeout = 60;
    std::vector<ProgramStep> Steps;

    bool operator==(const Setup&) const = default;
};

/// The burst counts at the lowest and the highest reference pressure (psi) of the calibration table.
struct BurstLevelRange {
    double MinLevel = 0;
    double MaxLevel = 0;
    double MinPref = 0;
    double MaxPref = 0;
};

/// What the bytes of a setup page depend on, besides the setup.
struct SetupContext {
    Identity Tool;
    BurstLevelRange Range;
    double PressureUnitFactor = 1;
    platform::Locale Locale;
};

QByteArray EncodeSetupPage(const Setup& setup, int pressureGain, const SetupContext& context);
/// Nothing for an erased page.
std::optional<Setup> DecodeSetupPage(QByteArrayView page, const SetupContext& context);

/// The nearest burst length that the tool can take.
int AllowedBurstLength(int index, const Identity& tool);

int MinWindowLength(const Identity& tool);
int MaxWindowLength(const Identity& tool);

enum class WindowStep { ButtonUp, ButtonDown, WheelUp, WheelDown };
/// The next window length that the tool can store; it may lie beyond the limits.
int StepWindowLength(int length, WindowStep step, const Identity& tool);

}  // namespace quova
