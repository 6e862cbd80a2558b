#pragma once

#include <functional>

#include "tool/operations/Session.h"

namespace quova {

/// Nothing if the tool holds no table that loads. Leaves a working copy, "new.dat", in the start-up folder.
std::optional<ToolCalibration> ReadCalFromTool(Session& session);
void RemoveWorkingCal(const Session& session);

/// Copies a table file into the tool, and returns whether it reads back. A file that would not is never written.
bool SaveCal(Session& session, const QString& path, const std::function<void()>& beforeEachPage);
/// Copies the tool's table to a file.
void GetCal(Session& session, const QString& path);

}  // namespace quova
