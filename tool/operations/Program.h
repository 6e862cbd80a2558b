#pragma once

#include "tool/operations/Session.h"

namespace quova {

/// Nothing if the page is erased or cannot be read, or there is no calibration to give its level a meaning.
std::optional<Setup> ReadSetupPage(Session& session);
void SaveSetupPage(Session& session, const Setup& setup, int pressureGain);

}  // namespace quova
