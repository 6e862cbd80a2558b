#include "graph/window/HelpCommands.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QToolButton>
#include <QUrl>

#include "common/LabelResGraph.h"
#include "graph/window/Pictures.h"
#include "platform/text/Paths.h"
#include "platform/text/TextFile.h"
#include "platform/widgets/Form.h"
#include "ui_AboutForm.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

/// Accepted if the user asks for the help file.
class TFormAbout : public platform::Form {
public:
    explicit TFormAbout(QWidget* parent) : Form(parent) {
        Ui::TFormAbout ui{};
        ui.setupUi(this);
        ui.ImageLogo->setPixmap(LogoPicture({384, 112}));
        ui.LabelVersion->setText(BrandCaption());
        FixSize({552, 303});
    }
};

}  // namespace

HelpCommands::HelpCommands(Workspace& workspace, MainControls& ui) : workspace(workspace) {
    auto* button = new QToolButton(ui.MainMenu1);
    button->setObjectName("ButtonHelp");
    button->setText("?");
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet("font-weight: bold");
    ui.MainMenu1->setCornerWidget(button);
    connect(button, &QToolButton::clicked, this, [this] { this->workspace.Run([this] { ShowAboutBox(); }); });
}

void HelpCommands::ShowAboutBox() {
    if (TFormAbout(&workspace.Window).exec() != QDialog::Accepted) return;
    const QString path = platform::ShippedFilePath(workspace.ProgramDir, HelpFileName);
    if (!QFileInfo::exists(path)) {
        workspace.ShowMessageBox(path + " : " + LabelResGraph::tr("file not found"));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        throw platform::ReadError(path, LabelResGraph::tr("No program is installed that shows PDF files"));
    }
}

}  // namespace graph
