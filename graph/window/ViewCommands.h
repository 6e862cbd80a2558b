#pragma once

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// The zoom commands and the preferences.
class ViewCommands : public QObject {
    Q_OBJECT

public:
    ViewCommands(Workspace& workspace, MainControls& controls);

private:
    void ButtonZoomInClick();
    void MenuItemZoomOutClick();
    void MenuItemZoomResetClick();
    void MenutItemPreferencesClick();

    Workspace& workspace;
};

}  // namespace graph
