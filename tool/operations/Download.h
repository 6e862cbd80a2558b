#pragma once

#include "tool/operations/Session.h"

namespace quova {

/// Reads job or burst `number` (from 1) and saves it as counts, as values or as both, asking the user for the files
/// and the start. A number that is not listed does nothing.
void Download(Session& session, RecordingKind kind, int number);

}  // namespace quova
