#include "graph/window/ReportCommands.h"

#include <utility>

#include "common/LabelResGraph.h"
#include "graph/report/Composition.h"
#include "graph/report/PrintCurves.h"
#include "graph/report/SetupFile.h"
#include "graph/report/ToolInfoFile.h"
#include "graph/report/WellInfoFile.h"
#include "graph/report/window/PrintForm.h"
#include "graph/report/window/ReportForm.h"
#include "graph/window/GradientCommands.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

platform::FileRequest RequestFor(const QString& kind, const QString& extension, const QString& proposedName) {
    return {kind + QString(" (*.%1)|*.%1|any files (*.*)|*.*").arg(extension), extension, proposedName};
}

platform::FileRequest SetupFileRequest() {
    return RequestFor(LabelResGraph::tr("Report Options"), "stp", "PrintOut");
}

platform::FileRequest ToolFileRequest(const QString& proposedName) {
    return RequestFor(LabelResGraph::tr("Tool"), "tool", proposedName);
}

platform::FileRequest WellFileRequest(const QString& proposedName) {
    return RequestFor(LabelResGraph::tr("Well"), "well", proposedName);
}

}  // namespace

ReportCommands::ReportCommands(Workspace& workspace, MainControls& ui, GradientCommands& gradients)
    : workspace(workspace), ui(ui), gradients(gradients) {
    workspace.Bind(ui.MenuItemOpenReport, this, &ReportCommands::MenuItemOpenReportClick);
    workspace.Bind(ui.MenutItemAddCurve, this, &ReportCommands::MenutItemAddCurveClick);
    workspace.Bind(ui.PrintoutSetup1, this, &ReportCommands::PrintoutSetup1Click);
    workspace.Bind(ui.MenuItemImportToolInfo, this, &ReportCommands::MenuItemImportToolInfoClick);
    workspace.Bind(ui.MenuItemImportWellInfo, this, &ReportCommands::MenuItemImportWellInfoClick);
    workspace.Bind(ui.MenuItemPrintoutSelections, this, &ReportCommands::MenuItemPrintoutSelectionsClick);
    workspace.Bind(ui.MenuInfoExportToolInfo, this, &ReportCommands::MenuInfoExportToolInfoClick);
    workspace.Bind(ui.MenuItemExportWellInfo, this, &ReportCommands::MenuItemExportWellInfoClick);
}

void ReportCommands::MenuItemOpenReportClick() {
    BuildReport(ReportTab::Report);
}

void ReportCommands::MenutItemAddCurveClick() {
    const auto title = workspace.InputString(LabelResGraph::tr("Enter Title for this graph:"));
    if (title) RememberCurve(workspace.Store, *title);
}

void ReportCommands::BuildReport(ReportTab tab) {
    while (true) {
        workspace.Store.RegroupCorrespond();
        OfferToCloseGradientWindow();
        if (!ShowReportOptions(std::exchange(tab, ReportTab::Report))) return;
        ShowPreview();
    }
}

void ReportCommands::OfferToCloseGradientWindow() {
    if (gradients.IsWindowVisible() && workspace.AskChoice(LabelResGraph::tr("Gradient window should be closed first"),
                                                           LabelResGraph::tr("Close"), LabelResGraph::tr("Ignore"))) {
        gradients.CloseWindow();
    }
}

bool ReportCommands::ShowReportOptions(ReportTab tab) {
    CurveStore& store = workspace.Store;
    RefreshPrintCurves(store, workspace.Prefs.LineWidth);
    TFormReportPrint form(&workspace.Window, workspace.Report, store, workspace.Locale, tab);
    ShowPrintCurveOptions(form, 0);
    connect(&form, &TFormReportPrint::Notify, this, [&](Notification, int row) {
        StorePrintCurveOptions(form);
        ShowPrintCurveOptions(form, row);
    });
    form.exec();

    workspace.Report = form.Options();
    if (!form.SettingsKept()) return false;
    form.StoreGroups(store.CorrespondList);
    if (!ToolGroups(store.CorrespondList).empty()) StorePrintCurveOptions(form);
    // Settings that cannot be written must not stand between the user and the report.
    platform::RunGuarded(&workspace.Window, [this] { workspace.SaveSettings(); });
    return form.PrintRequested();
}

void ReportCommands::ShowPrintCurveOptions(TFormReportPrint& form, int row) {
    const bool remembered = row >= std::ssize(workspace.Store.PrintCurves);
    if (const TPrintCurve* graph = PrintCurveAt(workspace.Store, row)) form.ShowGraph(*graph, remembered);
}

void ReportCommands::StorePrintCurveOptions(const TFormReportPrint& form) {
    if (TPrintCurve* graph = PrintCurveAt(workspace.Store, form.PreviousGraphIndex())) form.StoreGraph(*graph);
}

void ReportCommands::ShowPreview() {
    platform::Printer& printer = workspace.Printer();
    const QString folder = workspace.InitialDirectory();
    const platform::PrintRequest request{
        .ProposedName = LabelResGraph::tr("Report"), .Folder = folder, .PageNumbers = true};
    if (!printer.ShowDialog(&workspace.Window, request)) return;

    const BusyScope busy(workspace);
    const ReportSource source{.Store = workspace.Store,
                              .Options = workspace.Report,
                              .Gradient = gradients.State(),
                              .Prefs = workspace.Prefs,
                              .Locale = workspace.Locale,
                              .FullPlotSize = ui.PanelFullGraph->PlotRect().size(),
                              .ZoomPlotSize = ui.PanelZoomGraph->PlotRect().size()};
    TFormPrint(&workspace.Window, printer, ComposeReport(source, printer.Page()), folder).exec();
}

std::optional<QString> ReportCommands::AskImportFile(const platform::FileRequest& request) {
    const auto file = workspace.AskOpenFile(request);
    if (!file) return std::nullopt;
    workspace.RememberFolderOf(file->Path);
    return file->Path;
}

void ReportCommands::PrintoutSetup1Click() {
    const auto path = AskImportFile(SetupFileRequest());
    if (!path) return;
    // What was read before an error stays, so the user is shown it.
    platform::RunGuarded(&workspace.Window, [&] { ReadPrintoutSetup(*path, workspace.Report); });
    BuildReport(ReportTab::Report);
}

void ReportCommands::MenuItemImportToolInfoClick() {
    CurveStore& store = workspace.Store;
    const TCorrespond* group = store.GroupOf(store.ActiveCurve);
    if (!group) {
        workspace.ShowMessageBox(LabelResGraph::tr("A curve must be open first"));
        return;
    }
    const auto path = AskImportFile(ToolFileRequest(group->SerialNumber));
    if (!path) return;
    ReadToolInfo(*path, store, store.Active().CorrespondIndex);
    workspace.RefreshGraphs();
    workspace.ShowMessageBox(LabelResGraph::tr("Tool Info imported"));
    BuildReport(ReportTab::ToolInfo);
}

void ReportCommands::MenuItemImportWellInfoClick() {
    const auto path = AskImportFile(WellFileRequest("Well Info"));
    if (!path) return;
    ReadWellInfo(*path, workspace.Report);
    BuildReport(ReportTab::WellInfo);
}

void ReportCommands::Export(const platform::FileRequest& request, const std::function<void(const QString&)>& write) {
    const auto file = workspace.AskSaveFile(request);
    if (!file) return;
    write(file->Path);
    workspace.RememberFolderOf(file->Path);
}

void ReportCommands::MenuItemPrintoutSelectionsClick() {
    Export(SetupFileRequest(), [this](const QString& path) { WritePrintoutSetup(path, workspace.Report); });
}

void ReportCommands::MenuInfoExportToolInfoClick() {
    const CurveStore& store = workspace.Store;
    Export(ToolFileRequest(store.Active().SerialNumber),
           [&](const QString& path) { WriteToolInfo(path, store, store.Active().CorrespondIndex); });
}

void ReportCommands::MenuItemExportWellInfoClick() {
    Export(WellFileRequest(workspace.Report.EditWellName),
           [this](const QString& path) { WriteWellInfo(path, workspace.Report); });
}

}  // namespace graph
