#include "graph/window/MainWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

#include "common/LabelResGraph.h"
#include "graph/window/ArrowCommands.h"
#include "graph/window/CalibrationCommands.h"
#include "graph/window/CurveCommands.h"
#include "graph/window/DataCommands.h"
#include "graph/window/EnabledStates.h"
#include "graph/window/FileCommands.h"
#include "graph/window/GradientCommands.h"
#include "graph/window/GraphInput.h"
#include "graph/window/HelpCommands.h"
#include "graph/window/InfoPointCommands.h"
#include "graph/window/LanguageCommands.h"
#include "graph/window/PictureCommands.h"
#include "graph/window/Pictures.h"
#include "graph/window/ReportCommands.h"
#include "graph/window/SampleInfoPanel.h"
#include "graph/window/SaveCommands.h"
#include "graph/window/Splash.h"
#include "graph/window/StatusPanels.h"
#include "graph/window/ToolBar.h"
#include "graph/window/ViewCommands.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

constexpr int SampleInfoWidth = 224;

/// Every item of a menu and of its sub-menus, in the order in which the user reads them.
QList<QAction*> MenuItems(const QWidget& menu) {
    QList<QAction*> items;
    for (QAction* action : menu.actions()) items += action->menu() ? MenuItems(*action->menu()) : QList{action};
    return items;
}

}  // namespace

/// Each group binds its own menu items, and owns its secondary windows.
struct TForm1::Commands {
    Commands(Workspace& state, MainControls& controls) : State(state), Controls(controls) {}

    Workspace& State;
    MainControls& Controls;

    FileCommands Files{State, Controls};
    SaveCommands Saving{State, Controls};
    CurveCommands Curves{State, Controls};
    CalibrationCommands Calibrations{State, Controls};
    GradientCommands Gradients{State, Controls};
    PictureCommands GraphPictures{State, Controls};
    ReportCommands Reports{State, Controls, Gradients};
    HelpCommands Help{State, Controls};
    SampleInfoPanel SampleInfo{State, Controls};
    ArrowCommands Arrows{State, Controls, SampleInfo};
    InfoPointCommands InfoPoints{State, Controls, SampleInfo};
    ViewCommands View{State, Controls};
    GraphInput Input{State, Controls, Arrows, InfoPoints};
    DataCommands Data{State, Controls, SampleInfo, Arrows, Curves};
    LanguageCommands Language{State, Controls, [this] { Gradients.CloseWindow(); }};
};

TForm1::TForm1(const Startup& startup) : workspace(*this, startup.Locale), ui(std::make_unique<MainControls>()) {
    const platform::BusyCursor cursor;
    TFormSplash splash(startup.SplashTime);

    ui->setupUi(this);
    setWindowTitle(QString(ProgramTitle) + VersionSuffix);
    setWindowIcon(ProgramIcon());
    workspace.LoadSettings();
    ui->PanelFullGraph->Attach(workspace, GraphKind::Full);
    ui->PanelZoomGraph->Attach(workspace, GraphKind::Zoom);
    AddToolBar(*this, *ui, workspace);
    AddStatusPanels(*ui->StatusBar1, workspace);
    commands = std::make_unique<Commands>(workspace, *ui);

    for (QAction* item : MenuItems(*ui->MainMenu1)) item->installEventFilter(this);
    connect(ui->MenuItemExit1, &QAction::triggered, this, &QWidget::close);
    connect(&workspace, &Workspace::Changed, this, [this] { UpdateEnabledStates(workspace, *ui); });
    connect(&workspace, &Workspace::SavingSettings, this, &TForm1::StoreLayout);

    splash.Finish();
    ApplyLayout();
    workspace.RefreshGraphs();

    const QString startupFileName = startup.Arguments.join(u' ');
    QTimer::singleShot(startup.OpenDelay, this, [this, startupFileName] { TimerDelayTimer(startupFileName); });
}

TForm1::~TForm1() = default;

void TForm1::TimerDelayTimer(const QString& startupFileName) {
    if (!QFileInfo(startupFileName).isFile()) return;
    workspace.Run([&] { commands->Files.OpenFile(startupFileName); });
}

void TForm1::ApplyLayout() {
    // The full graph takes up whatever the window gains or loses.
    for (QSplitter* splitter : {ui->Splitter1, ui->Splitter3}) {
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
        splitter->handle(1)->setPalette(QColor(Qt::black));
        splitter->handle(1)->setAutoFillBackground(true);
    }
    resize(workspace.Layout.Width, workspace.Layout.Height);
    if (workspace.Layout.Maximized) setWindowState(Qt::WindowMaximized);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (std::exchange(shownBefore, true)) return;
    const auto giveSecond = [](QSplitter& splitter, int total, int size) {
        splitter.setSizes({std::max(total - splitter.handleWidth() - size, 1), size});
    };
    giveSecond(*ui->Splitter3, ui->Splitter3->height(), workspace.Layout.ZoomHeight);
    giveSecond(*ui->Splitter1, ui->Splitter1->width(), SampleInfoWidth);
}

void TForm1::StoreLayout() {
    WindowLayout& layout = workspace.Layout;
    layout.Maximized = isMaximized() && !isMinimized();
    // A window that has been maximised from the start may know no normal size.
    const QSize normal = isMaximized() ? normalGeometry().size() : size();
    if (!normal.isEmpty()) {
        layout.Width = normal.width();
        layout.Height = normal.height();
    }
    if (shownBefore) layout.ZoomHeight = ui->PanelZoomGraph->height();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (workspace.Store.DataModified &&
        !workspace.AskChoice(LabelResGraph::tr("All changes will be lost if not saved, Exit anyway?"),
                             LabelResGraph::tr("Exit"), LabelResGraph::tr("Cancel"))) {
        event->ignore();
        return;
    }
    workspace.Run([this] {
        workspace.Store.ResetAll();
        workspace.RefreshGraphs();
        workspace.SaveSettings();
    });
    for (QWidget* window : findChildren<QWidget*>()) {
        if (window->isWindow()) window->hide();
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        workspace.RefreshGraphs();
    }
    QMainWindow::changeEvent(event);
}

bool TForm1::eventFilter(QObject* object, QEvent* event) {
    // Where two enabled menu items have the same shortcut, Qt fires neither. The first one gets it.
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        for (QAction* item : MenuItems(*ui->MainMenu1)) {
            if (!item->isEnabled() || item->shortcut() != static_cast<QShortcutEvent*>(event)->key()) continue;
            item->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(object, event);
}

}  // namespace graph
