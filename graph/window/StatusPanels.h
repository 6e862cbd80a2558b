#pragma once

#include <QStatusBar>

#include "graph/window/Workspace.h"

namespace graph {

/// Puts the curve list (ComboBoxCurve), the status text (LabelStatus) and the gauge on the status bar, and keeps them
/// up to date. The commands handle the list's signal `activated`.
void AddStatusPanels(QStatusBar& bar, Workspace& workspace);

}  // namespace graph
