#pragma once

#include "graph/gradient/GradientState.h"

// The gradient file, described in docs/gradient-files.md. Both functions throw a platform::Error that names the file.
namespace graph {

void WriteGradientFile(const QString& path, const GradientState& state);

/// The gradient belongs to no group yet, and its well information has not been applied. The depth unit and the
/// decimals, which the file does not hold, are those of `previous`.
GradientState ReadGradientFile(const QString& path, const GradientState& previous);

}  // namespace graph
