#include "graph/window/CurveCommands.h"

#include "common/LabelResGraph.h"
#include "graph/store/CurveOptions.h"
#include "graph/tools/Combine.h"
#include "graph/tools/DeletePoints.h"
#include "graph/tools/InfoPoints.h"
#include "graph/window/CurveChoices.h"
#include "graph/window/FilterForm.h"
#include "graph/window/GraphOptionsForm.h"
#include "platform/text/Numbers.h"
#include "ui_MainWindow.h"

namespace graph {

CurveCommands::CurveCommands(Workspace& workspace, MainControls& ui) : workspace(workspace), store(workspace.Store) {
    workspace.Bind(ui.MenuItemDeletePoints, this, &CurveCommands::ButtonDeletePointsClick);
    workspace.Bind(ui.MenuItemStretchTime, this, &CurveCommands::ButtonTimeGainClick);
    workspace.Bind(ui.MenuItemShiftTime, this, &CurveCommands::ButtonTimeOffsetClick);
    workspace.Bind(ui.MenuItemAddOffset, this, &CurveCommands::MenuItemAddOffsetClick);
    workspace.Bind(ui.MenuItemMultiplyGain, this, &CurveCommands::MenuItemMultiplyGainClick);
    workspace.Bind(ui.MenuItemSmooth, this, &CurveCommands::MenuItemSmoothClick);
    workspace.Bind(ui.MenuItemFilterPoints, this, &CurveCommands::ButtonFilterClick);
    workspace.Bind(ui.ActionDifference, this, &CurveCommands::ActionDifferenceExecute);
    workspace.Bind(ui.ActionSyncCurves, this, &CurveCommands::ActionSyncCurvesExecute);
}

void CurveCommands::ButtonDeletePointsClick() {
    if (workspace.Tool == MouseTool::InfoPoint) {
        if (store.SelectedPoint()) RemoveInfoPoint(store, store.SelectedInfoPoint);
        return;
    }
    if (!workspace.AskChoice(LabelResGraph::tr("Delete ALL points between arrows?"), LabelResGraph::tr("Yes"),
                             LabelResGraph::tr("Cancel")))
        return;
    Edit([&](CurveStore& edited, const platform::Progress& progress) {
        DeletePoints(edited, workspace.ShiftOnDelete, workspace.Locale, progress);
    });
}

void CurveCommands::ButtonTimeGainClick() {
    const double gain = AskNumber(LabelResGraph::tr("Enter Gain to multiply into the time:")).value_or(0);
    if (gain != 0 && gain != 1) EditCurves(store.Scope, [&](TCurve& curve) { StretchTime(curve, gain); });
}

void CurveCommands::ButtonTimeOffsetClick() {
    const double hours = AskNumber(LabelResGraph::tr("Enter Offset to add to the time (sec):")).value_or(0) / 3600;
    if (hours != 0) EditCurves(store.Scope, [&](TCurve& curve) { ShiftTime(curve, store.LeftArrowIndex, hours); });
}

void CurveCommands::MenuItemAddOffsetClick() {
    const double offset = AskNumber(LabelResGraph::tr("Enter Offset to add to the values:")).value_or(0);
    if (offset != 0)
        EditCurves(SelectionScope::ActiveCurve, [&](TCurve& curve) { AddOffset(curve, ArrowRange(), offset); });
}

void CurveCommands::MenuItemMultiplyGainClick() {
    const double gain = AskNumber(LabelResGraph::tr("Enter Gain to multiply into the values:")).value_or(0);
    if (gain != 0)
        EditCurves(SelectionScope::ActiveCurve, [&](TCurve& curve) { MultiplyGain(curve, ArrowRange(), gain); });
}

void CurveCommands::MenuItemSmoothClick() {
    const auto threshold = AskNumber(LabelResGraph::tr("Enter Threshold level"));
    const SampleRange range = SmoothableRange(ArrowRange(), store.Active().Count());
    if (!threshold || range.Last < range.First) return;
    EditCurves(std::min(store.Scope, SelectionScope::CorrelatedCurves),
               [&](TCurve& curve) { Smooth(curve, range, *threshold); });
}

void CurveCommands::ButtonFilterClick() {
    if (store.Scope == SelectionScope::AllCurves) {
        workspace.ShowMessageBox(
            LabelResGraph::tr("Cannot filter All Curves, choose Active Curve or Correlated Curves"));
        return;
    }
    store.RegroupCorrespond();
    TFormFilter form(&workspace.Window, LoadFilterSettings(OpenSettingsFile()));
    const bool accepted = form.exec() == QDialog::Accepted;
    const FilterSettings settings = form.Settings();
    // Settings that cannot be stored are reported, but do not stop the filter.
    workspace.Run([&] {
        platform::IniFile file = OpenSettingsFile();
        SaveFilterSettings(file, settings);
        file.Save();
    });

    if (store.Scope == SelectionScope::ActiveCurve &&
        workspace.AskChoice(
            LabelResGraph::tr("Filter is only being applied to the Active Curve. It is recommended to apply the filter "
                              "to Correlated Curves. Do you wish to select Correlated Curves instead?"),
            LabelResGraph::tr("Yes"), LabelResGraph::tr("No"))) {
        store.Scope = SelectionScope::CorrelatedCurves;
    }
    if (accepted && workspace.AskChoice(LabelResGraph::tr("Points that are Filtered out will be deleted, Continue?"),
                                        LabelResGraph::tr("Yes"), LabelResGraph::tr("Cancel"))) {
        Edit([&](CurveStore& edited, const platform::Progress& progress) {
            FilterPoints(edited, settings, workspace.ShiftOnDelete, workspace.Locale, progress);
        });
    }
}

void CurveCommands::ActionDifferenceExecute() {
    const auto pair = AskDifferenceCurves(&workspace.Window, store.CurveList());
    if (!pair) return;
    TCurve difference = DifferenceCurve(store.Curves[pair->RefIndex], store.Curves[pair->CompareIndex]);
    difference.StartDate = store.TimeOrigin;
    difference.Color = RandomCurveColor();
    // The arrows pass to the new curve as they are.
    if (std::max(store.LeftArrowIndex, store.RightArrowIndex) >= difference.Count()) store.ClearArrows();
    const int curve = store.AddCurve(std::move(difference), store.AddToolGroup());
    store.DataModified = true;
    EditCurveOptions(workspace);
    // Arrows that cannot be seen must not select anything.
    if (!store.ScaleOf(curve)) store.ClearArrows();
    store.UpdateGroupLength(curve, workspace.Locale);
    // The status line shows a sample of the curve that was active.
    workspace.SetStatus({});
    workspace.RefreshGraphs();
}

void CurveCommands::ActionSyncCurvesExecute() {
    if (store.CurveCount() < 3) {
        workspace.ShowMessageBox(LabelResGraph::tr("Must have multiple curves open to synchronize."));
        return;
    }
    const std::vector<int> curves = AskSyncCurves(&workspace.Window, store.CurveList());
    if (curves.size() >= 2) Edit([&](CurveStore& edited, const platform::Progress&) { SyncCurves(edited, curves); });
}

std::optional<double> CurveCommands::AskNumber(const QString& prompt) {
    const QString reply = workspace.InputString(prompt).value_or(QString());
    if (reply.isEmpty() || reply == "null") return std::nullopt;
    const auto number = platform::ParseNumber(reply, workspace.Locale);
    if (!number) ShowInvalidNumber();
    return number;
}

void CurveCommands::ShowInvalidNumber() {
    workspace.ShowMessageBox(LabelResGraph::tr("Invalid number, try again"));
}

void CurveCommands::Edit(const std::function<void(CurveStore&, const platform::Progress&)>& change) {
    CurveStore edited = store;
    try {
        const BusyScope busy(workspace);
        change(edited, busy.Progress());
    } catch (const Overflow&) {
        ShowInvalidNumber();
        return;
    }
    edited.DataModified = true;
    edited.FollowMaximumReadings(store, workspace.Locale);
    edited.SortInfoPoints();
    edited.RegroupCorrespond();
    store = std::move(edited);
    // The status line may show a sample that has just changed or gone.
    workspace.SetStatus({});
    workspace.RefreshGraphs();
}

void CurveCommands::EditCurves(SelectionScope scope, const std::function<void(TCurve&)>& change) {
    Edit([&](CurveStore& edited, const platform::Progress& progress) {
        ForEachCurve(edited.CurvesIn(scope), progress, [&](int curve) { change(edited.Curves[curve]); });
    });
}

}  // namespace graph
