#include "graph/window/PictureCommands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "common/LabelResGraph.h"
#include "graph/report/window/PrintPreviewForm.h"
#include "ui_MainWindow.h"

namespace graph {

PictureCommands::PictureCommands(Workspace& workspace, MainControls& ui) : workspace(workspace), ui(ui) {
    workspace.Bind(ui.MenuItemPrint, this, &PictureCommands::MenuItemPrintFullClick);
    workspace.Bind(ui.MenuItemBitmap, this, &PictureCommands::MenuItemBitmapClick);
    workspace.Bind(ui.MenuItemJPG, this, &PictureCommands::MenuItemJPGClick);
    workspace.Bind(ui.MenuItemMeta, this, &PictureCommands::MenuItemMetaClick);
    workspace.Bind(ui.MenuItemClipboard, this, &PictureCommands::MenuItemClipboardClick);
}

void PictureCommands::MenuItemPrintFullClick() {
    const bool full = AskForFullGraph(LabelResGraph::tr("Which graph do you want to print?"));
    ShowGraphPrintPreview(full ? GraphKind::Full : GraphKind::Zoom);
}

void PictureCommands::ShowGraphPrintPreview(GraphKind kind) {
    GraphPrintOptions options;
    options.Kind = kind;
    options.FullGraphSize = ui.PanelFullGraph->size();
    options.FullPlotRect = ui.PanelFullGraph->PlotRect();
    AssignGraphPrintPens(workspace.Store, workspace.Prefs.LineWidth);
    TFormPrintPreview(&workspace.Window, {workspace.Store, workspace.Prefs, workspace.Locale}, options,
                      workspace.Printer(), {ProgramTitle, workspace.InitialDirectory()})
        .exec();
}

void PictureCommands::MenuItemBitmapClick() {
    SavePicture(platform::PictureFormat::Bitmap, LabelResGraph::tr("bmp file"), "bmp");
}

void PictureCommands::MenuItemJPGClick() {
    SavePicture(platform::PictureFormat::Jpeg, LabelResGraph::tr("jpeg files"), "jpg");
}

void PictureCommands::MenuItemMetaClick() {
    SavePicture(platform::PictureFormat::Metafile, LabelResGraph::tr("emf file"), "emf");
}

void PictureCommands::MenuItemClipboardClick() {
    QGuiApplication::clipboard()->setImage(AskForPicture(LabelResGraph::tr("Which graph do you want to copy?")));
}

bool PictureCommands::AskForFullGraph(const QString& question) {
    return workspace.AskChoice(question, LabelResGraph::tr("Full"), LabelResGraph::tr("Zoom"));
}

QImage PictureCommands::AskForPicture(const QString& question) {
    return (AskForFullGraph(question) ? ui.PanelFullGraph : ui.PanelZoomGraph)->Picture();
}

void PictureCommands::SavePicture(platform::PictureFormat format, const QString& caption, const QString& extension) {
    const QImage picture = AskForPicture(LabelResGraph::tr("Which graph do you want to save?"));
    const QString filter = QString("%1 (*.%2)|*.%2|any files (*.*)|*.*").arg(caption, extension);
    const auto choice = workspace.AskSaveFile({filter, extension, workspace.Store.Active().SerialNumber.trimmed()});
    if (!choice) return;
    platform::WritePicture(choice->Path, picture, format);
    workspace.RememberFolderOf(choice->Path);
}

}  // namespace graph
