#include "graph/window/EnabledStates.h"

#include "ui_MainWindow.h"

namespace graph {
namespace {

void Enable(bool enabled, std::initializer_list<QAction*> actions) {
    for (QAction* action : actions) action->setEnabled(enabled);
}

}  // namespace

void UpdateEnabledStates(const Workspace& workspace, MainControls& ui) {
    const CurveStore& store = workspace.Store;
    const bool left = store.Active().HasSample(store.LeftArrowIndex);
    const bool right = store.Active().HasSample(store.RightArrowIndex);
    const bool timeArrow = store.LeftArrowTime != -1 || store.RightArrowTime != -1;
    // Without this the scope AllCurves could delete only from the data window.
    const bool timeRange =
        store.Scope == SelectionScope::AllCurves && store.LeftArrowTime != -1 && store.RightArrowTime != -1;
    const TCorrespond* group = store.ActiveCurve > 0 ? store.GroupOf(store.ActiveCurve) : nullptr;
    // A calculation sets the flag at once; the points reach the group only when the gradient window closes.
    const bool hasGradient = group && (group->GradientChecked || !group->Gradient.Points.empty());

    Enable(store.HasCurves(),
           {ui.MenuItemAppend1, ui.MenuItemClose1->menuAction(), ui.MenuItemCloseAllData1,
            ui.MenutItemSave->menuAction(), ui.SaveAs1, ui.MenuItemPrint, ui.MenuItemPoint, ui.MenuItemZoomIn,
            ui.MenutItemAddCurve, ui.MenuItemClipboard, ui.MenuItemStretchTime, ui.ActionSyncCurves,
            ui.ActionDifference, ui.MenuItemImportToolInfo, ui.MenuInfoExportToolInfo});
    Enable(store.ActiveCurve > 0, {ui.MenuItemCloseData1, ui.MenuItemCloseCurve});
    Enable(store.Active().Count() > 0,
           {ui.MenuItemSelectAll, ui.MenutItemGraphOptions1, ui.MenuItemApplyDat->menuAction()});
    Enable(!store.InfoPoints.empty(), {ui.MenuItemInfoPoint, ui.MenuItemSave1});
    Enable(store.ZoomLevel > 1, {ui.MenuItemZoomOut, ui.MenuItemZoomReset});
    Enable(left || right || timeArrow, {ui.ActionResetRange});
    Enable(left || right || store.SelectedInfoPoint >= 0, {ui.MenuItemPointInfo});
    Enable(left || right || timeRange, {ui.MenuItemDeletePoints});
    Enable(left && right, {ui.MenuItemFilterPoints, ui.MenuItemShiftTime, ui.MenuItemAddOffset, ui.MenuItemMultiplyGain,
                           ui.MenuItemSmooth, ui.MenuItemCalculateGradients});
    Enable(hasGradient, {ui.MenuItemReopenGradients});
    Enable((left && right) || hasGradient, {ui.MenuItemGradients->menuAction(), ui.ActionGradients});

    ui.MenuItemPoint->setChecked(workspace.Tool == MouseTool::Point);
    ui.MenuItemInfoPoint->setChecked(workspace.Tool == MouseTool::InfoPoint);
    ui.MenuItemZoomIn->setChecked(workspace.Tool == MouseTool::ZoomIn);
}

}  // namespace graph
