#pragma once

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// Enables each command that can be used in the present state, and checks the mouse tool's item.
void UpdateEnabledStates(const Workspace& workspace, MainControls& ui);

}  // namespace graph
