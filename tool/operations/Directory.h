#pragma once

#include "tool/operations/Session.h"

namespace quova {

/// Each rebuilds its list in the session. If the tool stops answering, the user is told and what was found stays.
void ListJobs(Session& session);
void ListBursts(Session& session);

/// Erases all jobs and bursts, and lists what is left.
void EraseJobs(Session& session);

}  // namespace quova
