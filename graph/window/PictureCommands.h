#pragma once

#include "graph/plot/Plot.h"
#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"
#include "platform/canvas/PictureWriter.h"

namespace graph {

/// Gets a graph out of the window: onto paper, into a picture file or to the clipboard.
class PictureCommands : public QObject {
public:
    PictureCommands(Workspace& workspace, MainControls& ui);

private:
    void MenuItemPrintFullClick();
    void MenuItemBitmapClick();
    void MenuItemJPGClick();
    void MenuItemMetaClick();
    void MenuItemClipboardClick();

    /// Anything but "Full" means the zoom graph.
    void ShowGraphPrintPreview(GraphKind kind);
    bool AskForFullGraph(const QString& question);
    QImage AskForPicture(const QString& question);
    void SavePicture(platform::PictureFormat format, const QString& caption, const QString& extension);

    Workspace& workspace;
    MainControls& ui;
};

}  // namespace graph
