#include "graph/window/InfoPointCommands.h"

#include "graph/tools/Arrows.h"
#include "graph/tools/InfoPoints.h"
#include "graph/window/PointInfoForm.h"
#include "graph/window/SampleInfoPanel.h"
#include "ui_MainWindow.h"

namespace graph {

InfoPointCommands::InfoPointCommands(Workspace& workspace, MainControls& controls, SampleInfoPanel& sampleInfo)
    : workspace(workspace), store(workspace.Store), fullGraph(*controls.PanelFullGraph), sampleInfo(sampleInfo) {
    workspace.Bind(controls.MenuItemPoint, this, &InfoPointCommands::ButtonSelectPointClick);
    workspace.Bind(controls.MenuItemInfoPoint, this, &InfoPointCommands::ButtonGetInfoPointClick);
    workspace.Bind(controls.MenuItemPointInfo, this, &InfoPointCommands::ButtonGetInfoClick);
    // Closing curves and deleting samples remove info points too.
    connect(&workspace, &Workspace::Changed, this, [this] {
        if (this->workspace.Tool == MouseTool::InfoPoint && store.InfoPoints.empty()) ButtonSelectPointClick();
    });
}

void InfoPointCommands::ButtonSelectPointClick() {
    store.SelectedInfoPoint = -1;
    workspace.Tool = MouseTool::Point;
}

void InfoPointCommands::ButtonGetInfoPointClick() {
    workspace.Tool = MouseTool::InfoPoint;
}

void InfoPointCommands::ButtonGetInfoClick() {
    if (workspace.Tool == MouseTool::ZoomIn) return;
    const int sample = HighlightedSample(store);
    if (workspace.Tool == MouseTool::Point && sample >= 0 && store.ScaleOf(store.ActiveCurve)) {
        const int existing = FindInfoPoint(store, store.ActiveCurve, sample);
        if (existing < 0) return AddInfoPoint(sample);
        store.SelectedInfoPoint = existing;
    }
    if (store.SelectedPoint()) EditInfoPoint(store.SelectedInfoPoint);
}

void InfoPointCommands::AddInfoPoint(int sample) {
    TInfoPoint point = NewInfoPoint(store, sample, fullGraph.PlotRect().size(), fullGraph.TextHeight());
    if (workspace.Prefs.AutoInfoLabelFlag) point.LabelText = AutoInfoLabel(store, sample, workspace.Locale);
    store.DataModified = true;
    TFormPointInfo form(&workspace.Window, point, store.Active(), workspace.Locale);
    if (form.exec() == QDialog::Accepted) InsertInfoPoint(store, form.Point());
}

void InfoPointCommands::EditInfoPoint(int index) {
    const TInfoPoint& point = store.InfoPoints[index];
    workspace.Repaint(Change::Marks);
    TFormPointInfo form(&workspace.Window, point, store.Curves[point.CurveIndex], workspace.Locale);
    const int result = form.exec();
    if (result == QDialog::Accepted) ReplaceInfoPoint(store, index, form.Point());
    if (result == TFormPointInfo::Deleted) RemoveInfoPoint(store, index);
}

void InfoPointCommands::SelectInfoPointAt(double time) {
    store.SelectedInfoPoint = NearestInfoPoint(store, time);
    if (const TInfoPoint* point = store.SelectedPoint()) sampleInfo.ShowInfoPoint(*point);
}

void InfoPointCommands::DeleteSelectedInfoPoint() {
    if (store.SelectedPoint()) RemoveInfoPoint(store, store.SelectedInfoPoint);
}

}  // namespace graph
