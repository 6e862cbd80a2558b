#include "tool/operations/Program.h"

#include "platform/text/Error.h"
#include "tool/operations/Calibrate.h"
#include "tool/operations/Erase.h"

namespace quova {
namespace {

std::optional<SetupContext> ReadContext(Session& session) {
    const auto calibration = ReadCalFromTool(session);
    const auto range = calibration ? calibration->GetBurstLevelRange(session.Channel) : std::nullopt;
    if (!range) return std::nullopt;
    return SetupContext{session.Tool, *range, session.Operator.Settings().ChosenUnits.PressureUnitFactor(),
                        session.Locale};
}

}  // namespace

std::optional<Setup> ReadSetupPage(Session& session) {
    const auto context = ReadContext(session);
    if (!context) return std::nullopt;
    const auto page = session.Link.ReadPage(SetupPage, UsualTries);
    return page ? DecodeSetupPage(*page, *context) : std::nullopt;
}

void SaveSetupPage(Session& session, const Setup& setup, int pressureGain) {
    const auto context = ReadContext(session);
    if (!context) throw platform::Error("No burst cal on tool, save cal first.");
    const QByteArray page = EncodeSetupPage(setup, pressureGain, *context);
    const EraseResult erased = ErasePage(session, SetupPage, 1);
    if (!erased.Confirmed || !erased.OthersKept) throw platform::Error("Program save (erase) failed ");
    if (!session.Link.WritePage(SetupPage, page, 1)) throw platform::Error("Program save failed");
}

}  // namespace quova
