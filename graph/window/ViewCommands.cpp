#include "graph/window/ViewCommands.h"

#include "graph/tools/Zoom.h"
#include "graph/window/OptionsForm.h"
#include "ui_MainWindow.h"

namespace graph {

ViewCommands::ViewCommands(Workspace& workspace, MainControls& controls) : workspace(workspace) {
    workspace.Bind(controls.MenuItemZoomIn, this, &ViewCommands::ButtonZoomInClick);
    workspace.Bind(controls.MenuItemZoomOut, this, &ViewCommands::MenuItemZoomOutClick);
    workspace.Bind(controls.MenuItemZoomReset, this, &ViewCommands::MenuItemZoomResetClick);
    workspace.Bind(controls.MenutItemPreferences, this, &ViewCommands::MenutItemPreferencesClick);
}

void ViewCommands::ButtonZoomInClick() {
    workspace.Tool = MouseTool::ZoomIn;
}

void ViewCommands::MenuItemZoomOutClick() {
    ZoomOut(workspace.Store);
    workspace.Repaint(Change::View);
}

void ViewCommands::MenuItemZoomResetClick() {
    workspace.Store.ShowFullView();
    workspace.Repaint(Change::View);
}

void ViewCommands::MenutItemPreferencesClick() {
    TFormOptions form(&workspace.Window, workspace.Prefs);
    if (form.exec() != QDialog::Accepted) return;
    workspace.Prefs = form.Chosen();
    workspace.Repaint(Change::View);
}

}  // namespace graph
