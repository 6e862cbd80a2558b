#pragma once

#include <QMainWindow>

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// Adds the tool bar, which from then on stands where the preferences say.
void AddToolBar(QMainWindow& window, MainControls& ui, Workspace& workspace);

}  // namespace graph
