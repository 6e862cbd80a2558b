#pragma once

#include <QObject>

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// Save Data and Save Job Log.
class SaveCommands : public QObject {
    Q_OBJECT

public:
    SaveCommands(Workspace& workspace, MainControls& ui);

private:
    void SaveAs1Click();
    void MenuItemSave1Click();

    Workspace& workspace;
};

}  // namespace graph
