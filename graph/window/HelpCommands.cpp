#include "graph/window/HelpCommands.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

#include "common/LabelResGraph.h"
#include "graph/window/Pictures.h"
#include "platform/text/Paths.h"
#include "platform/text/TextFile.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Look.h"
#include "ui_AboutForm.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

/// Paints the tabs of a bar as flat grey fields, each with its caption in the middle.
class FlatTabs : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto& bar = static_cast<QTabBar&>(*watched);
        QPainter painter(&bar);
        for (int tab = 0; tab < bar.count(); ++tab) {
            // The chosen tab stands a little higher, and opens onto its page.
            const bool chosen = tab == bar.currentIndex();
            const QRect field = bar.tabRect(tab).adjusted(0, chosen ? 0 : 2, -1, chosen ? 0 : -1);
            painter.fillRect(field, platform::MainFormColor);
            painter.setPen(bar.palette().color(QPalette::Dark));
            if (chosen) {
                painter.drawPolyline(
                    QPolygon({field.bottomLeft(), field.topLeft(), field.topRight(), field.bottomRight()}));
            } else {
                painter.drawRect(field);
            }
            painter.setPen(bar.palette().color(QPalette::WindowText));
            painter.drawText(field, Qt::AlignCenter, bar.tabText(tab));
        }
        return true;
    }
};

/// Accepted if the user asks for the help file.
class TFormAbout : public platform::Form {
public:
    explicit TFormAbout(QWidget* parent) : Form(parent) {
        Ui::TFormAbout ui{};
        ui.setupUi(this);
        ui.ImageLogo->setPixmap(LogoPicture({384, 112}));
        ui.LabelVersion->setText(BrandCaption());
        ui.PageControl1->tabBar()->installEventFilter(new FlatTabs(this));
        buttons = ui.ButtonClose;
        FixSize({552, 303});
    }

protected:
    /// The box is white; the stone texture shows only in the strip that holds the buttons.
    void paintEvent(QPaintEvent*) override {
        const int strip = buttons->geometry().top() - layout()->spacing();
        QPainter(this).fillRect(0, 0, width(), strip, Qt::white);
    }

private:
    QWidget* buttons = nullptr;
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
