#include "graph/window/ToolBar.h"

#include <QActionGroup>
#include <QToolBar>
#include <QToolButton>

#include "graph/window/Pictures.h"
#include "platform/widgets/CentredMenu.h"
#include "platform/widgets/Look.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

void Place(QMainWindow& window, QToolBar& bar, bool atRight) {
    const Qt::ToolBarArea area = atRight ? Qt::RightToolBarArea : Qt::TopToolBarArea;
    if (bar.parent() != &window || window.toolBarArea(&bar) != area) window.addToolBar(area, &bar);
    bar.setToolButtonStyle(atRight ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    for (QAction* action : bar.actions())
        bar.widgetForAction(action)->setMinimumSize(atRight ? QSize(22, 22) : QSize(56, 36));
    // The window grows rather than hide buttons.
    bar.layout()->invalidate();
    bar.setMinimumSize(bar.sizeHint());
}

}  // namespace

void AddToolBar(QMainWindow& window, MainControls& ui, Workspace& workspace) {
    auto* bar = new QToolBar;
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize({18, 18});
    bar->layout()->setSpacing(0);
    bar->layout()->setContentsMargins(1, 1, 1, 1);
    QFont font = bar->font();
    font.setPixelSize(10);
    QPalette face;
    face.setColor(QPalette::Button, platform::MenuBackColor);

    const struct {
        const char* Name;
        QAction* Action;
        ToolIcon Icon;
    } buttons[] = {
        {"ButtonSelectPoint", ui.MenuItemPoint, ToolIcon::Point},
        {"ButtonGetInfoPoint", ui.MenuItemInfoPoint, ToolIcon::InfoPoint},
        {"ButtonZoomIn", ui.MenuItemZoomIn, ToolIcon::ZoomIn},
        {"ButtonZoomOut", ui.MenuItemZoomOut, ToolIcon::ZoomOut},
        {"ButtonReset", ui.MenuItemZoomReset, ToolIcon::ZoomReset},
        {"ButtonResetRange", ui.ActionResetRange, ToolIcon::ResetRange},
        {"ButtonGetInfo", ui.MenuItemPointInfo, ToolIcon::AddInfo},
        {"ButtonDeletePoints", ui.MenuItemDeletePoints, ToolIcon::Delete},
        {"ButtonFilter", ui.MenuItemFilterPoints, ToolIcon::Filter},
        {"ButtonGradients", ui.ActionGradients, ToolIcon::Gradients},
        {"ButtonTimeGain", ui.MenuItemStretchTime, ToolIcon::Stretch},
        {"ButtonTimeOffset", ui.MenuItemShiftTime, ToolIcon::Shift},
        {"ButtonSync", ui.ActionSyncCurves, ToolIcon::Sync},
        {"ButtonDifference", ui.ActionDifference, ToolIcon::Difference},
    };
    for (const auto& button : buttons) {
        button.Action->setIcon(IconOf(button.Icon));
        button.Action->setIconVisibleInMenu(false);
        bar->addAction(button.Action);
        QWidget& widget = *bar->widgetForAction(button.Action);
        widget.setObjectName(button.Name);
        widget.setFont(font);
        widget.setPalette(face);
        widget.setAutoFillBackground(true);
    }

    auto* gradients = static_cast<QToolButton*>(bar->widgetForAction(ui.ActionGradients));
    auto* popup = new platform::CentredMenu(gradients);
    popup->setObjectName("PopupMenuGradient");
    popup->addActions(ui.MenuItemGradients->actions());
    gradients->setMenu(popup);
    gradients->setPopupMode(QToolButton::InstantPopup);

    auto* tools = new QActionGroup(&window);
    for (QAction* tool : {ui.MenuItemPoint, ui.MenuItemInfoPoint, ui.MenuItemZoomIn}) tools->addAction(tool);

    Place(window, *bar, workspace.Prefs.ToolBarAlign);
    QObject::connect(&workspace, &Workspace::Changed, bar, [&window, bar, &prefs = workspace.Prefs](Change change) {
        if (change != Change::Marks) Place(window, *bar, prefs.ToolBarAlign);
    });
}

}  // namespace graph
