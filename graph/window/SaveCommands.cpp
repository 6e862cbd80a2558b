#include "graph/window/SaveCommands.h"

#include "common/LabelResGraph.h"
#include "graph/store/JobLogFile.h"
#include "graph/window/SaveForm.h"
#include "platform/text/TextFile.h"
#include "ui_MainWindow.h"

namespace graph {

SaveCommands::SaveCommands(Workspace& workspace, MainControls& ui) : workspace(workspace) {
    workspace.Bind(ui.SaveAs1, this, &SaveCommands::SaveAs1Click);
    workspace.Bind(ui.MenuItemSave1, this, &SaveCommands::MenuItemSave1Click);
}

void SaveCommands::SaveAs1Click() {
    CurveStore& store = workspace.Store;
    TFormSave form(&workspace.Window, store, workspace.Locale);
    const bool accepted = form.exec() == QDialog::Accepted;
    // A settings file that cannot be written must not keep the data from being saved.
    platform::RunGuarded(&workspace.Window, [&] { form.StoreSaveSettings(); });
    if (!accepted) return;

    const SaveOptions options = form.Options();
    workspace.RememberFolderOf(options.Path);
    store.RegroupCorrespond();
    const QString question =
        LabelResGraph::tr("Some selected curves do not correspond, Time may be incorrect for some curves, continue?");
    if (!CurvesCorrespond(store, options) &&
        !workspace.AskChoice(question, LabelResGraph::tr("Yes"), LabelResGraph::tr("No"))) {
        return;
    }
    const BusyScope busy(workspace, LabelResGraph::tr("Saving..."));
    WriteDataFile(store, options, workspace.Locale, busy.Progress());
    store.DataModified = false;
}

void SaveCommands::MenuItemSave1Click() {
    const auto file = workspace.AskSaveFile(
        {LabelResGraph::tr("Job Log") + " (*.txt)|*.txt|any files (*.*)|*.*", "txt", LabelResGraph::tr("Log")});
    if (!file) return;
    const BusyScope busy(workspace);
    platform::WriteLines(file->Path, JobLogLines(workspace.Store, workspace.Locale));
    workspace.RememberFolderOf(file->Path);
}

}  // namespace graph
