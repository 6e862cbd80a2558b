#pragma once

#include <QObject>

#include "graph/store/DataFileReader.h"
#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// The commands that bring curves into the store, name them and close them.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(Workspace& workspace, MainControls& ui);

    /// Open File without its file dialog.
    void OpenFile(const QString& path) { Read(path, ReadMode::Open); }

private:
    void MenuItemOpenData1Click();
    void MenuItemOpenSpecialClick();
    void MenuItemAppend1Click();
    void MenutItemGraphOptions1Click();
    void MenuItemCloseData1Click();
    void MenuItemCloseAllData1Click();

    std::optional<platform::FileChoice> AskDataFile();
    void Read(const QString& path, ReadMode mode);
    void AddToCaption(const QString& path);
    void RefreshAfterClosing();

    Workspace& workspace;
};

}  // namespace graph
