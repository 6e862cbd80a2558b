#pragma once

#include <functional>

#include "tool/link/ToolLink.h"

namespace quova {

/// Writes the tool's pages to a file, in order and with no header. Returns false if one cannot be read; the file then
/// holds the pages before it.
bool SaveMemory(ToolLink& link, const QString& path, const std::function<void(int page)>& beforeEachPage);

}  // namespace quova
