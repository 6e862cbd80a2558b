#include "graph/window/FileCommands.h"

#include <QFileInfo>

#include "common/LabelResGraph.h"
#include "graph/report/ToolInfoFile.h"
#include "graph/window/DateTimeFormatForm.h"
#include "graph/window/GraphOptionsForm.h"
#include "graph/window/OpenSpecialForm.h"
#include "platform/text/DateTime.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

class DialogPrompts : public ReadPrompts {
public:
    explicit DialogPrompts(Workspace& workspace) : workspace(workspace) {}

    DateTimeFormat AskDateTimeFormat(const QString& text, const DateTimeFormat& guess) override {
        TFormGetDateTimeFormat form(&workspace.Window);
        form.Prepare(text, guess);
        form.exec();
        return form.Format();
    }

    bool EditCurveOptions(CurveStore& store) override {
        return graph::EditCurveOptions(workspace.Window, store, workspace.Locale);
    }

    bool AskContinue(const QString& question) override {
        return workspace.AskChoice(question, LabelResGraph::tr("Continue"), LabelResGraph::tr("Stop"));
    }

    void ShowMessageBox(const QString& message) override { workspace.ShowMessageBox(message); }

private:
    Workspace& workspace;
};

QString LoadingStatus() {
    return LabelResGraph::tr("Loading") + "...";
}

}  // namespace

FileCommands::FileCommands(Workspace& workspace, MainControls& ui) : workspace(workspace) {
    workspace.Bind(ui.MenuItemOpen1, this, &FileCommands::MenuItemOpenData1Click);
    workspace.Bind(ui.MenuItemOpenSpecial, this, &FileCommands::MenuItemOpenSpecialClick);
    workspace.Bind(ui.MenuItemAppend1, this, &FileCommands::MenuItemAppend1Click);
    workspace.Bind(ui.MenutItemGraphOptions1, this, &FileCommands::MenutItemGraphOptions1Click);
    workspace.Bind(ui.MenuItemCloseData1, this, &FileCommands::MenuItemCloseData1Click);
    workspace.Bind(ui.MenuItemCloseCurve, this, &FileCommands::MenuItemCloseData1Click);
    workspace.Bind(ui.MenuItemCloseAllData1, this, &FileCommands::MenuItemCloseAllData1Click);
}

void FileCommands::MenuItemOpenData1Click() {
    if (const auto file = AskDataFile()) Read(file->Path, ReadMode::Open);
}

void FileCommands::MenuItemOpenSpecialClick() {
    const auto file = AskDataFile();
    if (!file) return;
    TFormOpenSpecial form(&workspace.Window, file->Path, workspace.Locale);
    if (form.exec() != QDialog::Accepted) return;
    workspace.RememberFolderOf(file->Path);

    const BusyScope busy(workspace, LoadingStatus());
    DialogPrompts prompts(workspace);
    if (!ImportWithTemplate(workspace.Store, file->Path, form.Template(), prompts, busy.Progress())) return;
    SetTestDate(workspace, workspace.Store.Curves.back());
    workspace.RefreshGraphs();
}

void FileCommands::MenuItemAppend1Click() {
    if (const auto file = AskDataFile()) Read(file->Path, ReadMode::Append);
}

void FileCommands::MenutItemGraphOptions1Click() {
    CurveStore& store = workspace.Store;
    const auto start = [&] { return platform::DateTimeText(store.Active().StartDate, workspace.Locale); };
    const QString startBefore = start();
    if (store.ActiveCurve == 0 || !EditCurveOptions(workspace)) return;
    // Otherwise the group's texts stay, as the user may have typed them.
    if (start() != startBefore) store.UpdateGroupTimes(store.ActiveCurve, workspace.Locale);
    workspace.RefreshGraphs();
}

void FileCommands::MenuItemCloseData1Click() {
    workspace.Store.CloseCurve(workspace.Store.ActiveCurve);
    RefreshAfterClosing();
}

void FileCommands::MenuItemCloseAllData1Click() {
    if (!workspace.Store.DataModified ||
        workspace.AskChoice(LabelResGraph::tr("All changes will be lost if not saved, Close anyway?"),
                            LabelResGraph::tr("Close"), LabelResGraph::tr("Cancel"))) {
        workspace.Store.ResetAll();
        RefreshAfterClosing();
    }
    workspace.Window.setWindowTitle(BrandCaption());
}

std::optional<platform::FileChoice> FileCommands::AskDataFile() {
    return workspace.AskOpenFile(
        {LabelResGraph::tr("Data files") +
             " (*.rec)|*.rec|MLT file (*.mlt)|*.mlt|Text file (*.txt)|*.txt|any files (*.*)|*.*",
         "rec", LabelResGraph::tr("DataFile")});
}

void FileCommands::Read(const QString& path, ReadMode mode) {
    const BusyScope busy(workspace, LoadingStatus());
    DialogPrompts prompts(workspace);
    CurveStore& store = workspace.Store;
    if (!ReadDataFile(store, path, mode, workspace.Locale, prompts, busy.Progress())) return;
    if (mode == ReadMode::Open) SetTestDate(workspace, store.Curves.back());
    AddToCaption(path);
    workspace.RememberFolderOf(path);
    TakeOverToolInfo(workspace.ProgramDir, store);
    workspace.RefreshGraphs();
}

void FileCommands::AddToCaption(const QString& path) {
    const QString caption = workspace.Window.windowTitle();
    workspace.Window.setWindowTitle(caption + (caption == BrandCaption() ? " - " : " // ") +
                                    QFileInfo(path).fileName());
}

void FileCommands::RefreshAfterClosing() {
    if (workspace.Tool == MouseTool::InfoPoint && workspace.Store.InfoPoints.empty()) workspace.Tool = MouseTool::Point;
    workspace.RefreshGraphs();
}

}  // namespace graph
