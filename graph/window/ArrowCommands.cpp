#include "graph/window/ArrowCommands.h"

#include <QComboBox>

#include "graph/tools/Zoom.h"
#include "graph/window/SampleInfoPanel.h"
#include "ui_MainWindow.h"

namespace graph {

ArrowCommands::ArrowCommands(Workspace& workspace, MainControls& controls, SampleInfoPanel& sampleInfo)
    : workspace(workspace), store(workspace.Store), fullGraph(*controls.PanelFullGraph), sampleInfo(sampleInfo) {
    workspace.Bind(controls.MenuItemSelectAll, this, &ArrowCommands::MenuItemSelectAllClick);
    workspace.Bind(controls.ActionResetRange, this, &ArrowCommands::ActionResetRangeExecute);
    connect(controls.StatusBar1->findChild<QComboBox*>("ComboBoxCurve"), &QComboBox::activated, this,
            [this](int curve) { this->workspace.Run([&] { ComboBoxCurveChange(curve); }); });
    // The search would keep the samples of a closed or edited curve in memory.
    connect(&workspace, &Workspace::Changed, this, [this](Change change) {
        if (change == Change::Curves) search = {};
    });
}

void ArrowCommands::PlaceArrowAt(Arrow arrow, double time, bool step, const GraphPane& pane) {
    workspace.SetStatus({});
    const int sample = search.Find(store.Active(), time);
    if (PlaceArrow(store, arrow, step ? NextOfEqualTime(store, arrow, sample) : sample)) ShowArrow(pane);
}

void ArrowCommands::PlaceArrowOn(Arrow arrow, int sample) {
    if (PlaceArrow(store, arrow, sample)) ShowArrow(fullGraph);
}

bool ArrowCommands::StepArrow(bool forward) {
    const int sample = ArrowIndex(store, store.Highlight);
    if (sample < 0 || store.Scope == SelectionScope::AllCurves) return false;
    PlaceArrowOn(store.Highlight, Neighbour(store.Active(), sample, forward));
    return true;
}

void ArrowCommands::ComboBoxCurveChange(int curve) {
    const platform::BusyCursor cursor;
    const int before = store.ActiveCurve;
    SetActiveCurve(store, curve, search);
    if (store.ActiveCurve == before) return;
    workspace.RefreshGraphs();
    if (HighlightedSample(store) >= 0) ShowArrow(fullGraph);
}

void ArrowCommands::ShowArrow(const GraphPane& pane) {
    const int sample = HighlightedSample(store);
    if (workspace.Prefs.ZoomMoveFlag) {
        CentreZoom(store, sample, pane.PlotRect().size(), workspace.Prefs.ZoomIntervalFlag);
        workspace.Repaint(Change::View);
    }
    sampleInfo.ShowActiveSample(sample);
    emit ArrowPlaced();
}

void ArrowCommands::MenuItemSelectAllClick() {
    PlaceArrow(store, Arrow::Left, 0);
    PlaceArrowOn(Arrow::Right, store.Active().Count() - 1);
}

void ArrowCommands::ActionResetRangeExecute() {
    store.ClearArrows();
}

}  // namespace graph
