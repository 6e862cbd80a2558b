#include "graph/window/DataCommands.h"

#include <QEvent>
#include <QTimer>

#include "graph/window/ArrowCommands.h"
#include "graph/window/CurveCommands.h"
#include "ui_MainWindow.h"

namespace graph {

DataCommands::DataCommands(Workspace& workspace, MainControls& controls, QWidget& sampleInfo, ArrowCommands& arrows,
                           CurveCommands& curves)
    : workspace(workspace),
      store(workspace.Store),
      showData(*controls.MenuItemDataWindow),
      sampleInfo(sampleInfo),
      arrows(arrows),
      curves(curves),
      form(*controls.PanelDock, workspace.Store, workspace.Locale) {
    workspace.Bind(&showData, this, &DataCommands::MenuItemDataWindowClick);
    connect(&form, &TFormData::Notify, this,
            [this](Notification code, int argument) { this->workspace.Run([&] { WMChar(code, argument); }); });
    connect(&form, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        this->workspace.Layout.RawDataDocked = !floating;
        ArrangeDockPanel();
    });
    connect(&arrows, &ArrowCommands::ArrowPlaced, this, &DataCommands::FollowArrows);
    // Also while it is hidden: the view counts its rows when the curves change, and then opens at once.
    connect(&workspace, &Workspace::Changed, this, [this](Change change) {
        if (change == Change::Curves) FillDataWindow();
    });
    workspace.Window.installEventFilter(this);
}

bool DataCommands::eventFilter(QObject* object, QEvent* event) {
    // A data window that was left open comes back once the main window has its place on the screen.
    if (event->type() == QEvent::Paint) {
        object->removeEventFilter(this);
        if (workspace.Layout.ShowData) QTimer::singleShot(0, this, [this] { ShowDataWindow(true); });
    }
    return false;
}

void DataCommands::MenuItemDataWindowClick() {
    const platform::BusyCursor cursor;
    ShowDataWindow(showData.isChecked());
}

void DataCommands::ShowDataWindow(bool shown) {
    workspace.Layout.ShowData = shown;
    showData.setChecked(shown);
    ArrangeDockPanel();
    if (!shown) return form.hide();
    FillDataWindow();
    form.Show(workspace.Layout.RawDataDocked);
    FollowArrows();
}

void DataCommands::ArrangeDockPanel() {
    const bool docked = workspace.Layout.ShowData && workspace.Layout.RawDataDocked;
    // One goes before the other comes, or the window would grow to hold both.
    if (docked) sampleInfo.hide();
    form.OccupyDockPanel(docked);
    if (!docked) sampleInfo.show();
}

void DataCommands::FillDataWindow() {
    if (workspace.Layout.ShowData) store.RegroupCorrespond();
    form.Refill();
    SelectArrowRows();
}

void DataCommands::SelectArrowRows() {
    const int left = ArrowIndex(store, Arrow::Left);
    const int right = ArrowIndex(store, Arrow::Right);
    form.Table().SelectRows(left >= 0 ? left : right, right >= 0 ? right : left);
}

void DataCommands::FollowArrows() {
    if (!workspace.Layout.ShowData) return;
    SelectArrowRows();
    form.Table().ScrollToRow(HighlightedSample(store));
}

void DataCommands::WMChar(Notification code, int sample) {
    if (code == wcDataWindowClosed) ShowDataWindow(false);
    if (code == wcDataStartRow) PlaceArrowOnRow(Arrow::Left, sample);
    if (code == wcDataEndRow) PlaceArrowOnRow(Arrow::Right, sample);
    if (code == wcDataDelete && HasBothArrows()) curves.ButtonDeletePointsClick();
}

void DataCommands::PlaceArrowOnRow(Arrow arrow, int sample) {
    if (!store.Active().HasSample(sample) || store.Scope == SelectionScope::AllCurves) return;
    if (arrow == Arrow::Left) store.RightArrowIndex = -1;
    arrows.PlaceArrowOn(arrow, SkipGaps(store.Active(), sample));
}

bool DataCommands::HasBothArrows() const {
    if (store.Scope == SelectionScope::AllCurves) return store.LeftArrowTime > -1 && store.RightArrowTime > -1;
    return store.LeftArrowIndex >= 0 && store.RightArrowIndex >= 0;
}

}  // namespace graph
