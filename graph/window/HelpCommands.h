#pragma once

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// The "?" button at the end of the menu bar, the About box and the help file.
class HelpCommands : public QObject {
public:
    HelpCommands(Workspace& workspace, MainControls& ui);

private:
    void ShowAboutBox();

    Workspace& workspace;
};

}  // namespace graph
