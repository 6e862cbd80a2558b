#include "graph/window/DataForm.h"

#include <algorithm>
#include <utility>

#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>

#include "common/LabelResGraph.h"

namespace graph {
namespace {

constexpr QSize FloatingSize(249, 270);
/// A wider table scrolls sideways rather than take more room from the graph.
constexpr int MaxFittedWidth = 320;
constexpr int HeadingRows = 2;

}  // namespace

TFormData::TFormData(QWidget& dockPanel, const CurveStore& store, const platform::Locale& locale)
    : dockPanel(dockPanel), site(new QMainWindow), grid(new DataGrid(store, locale)) {
    setObjectName("FormData");
    setWindowTitle(LabelResGraph::tr(" Data"));
    setWidget(grid);
    // Qt would dock it only at the edges of the site; here the whole panel takes it.
    setAllowedAreas(Qt::NoDockWidgetArea);
    site->setWindowFlags(Qt::Widget);
    site->setContextMenuPolicy(Qt::NoContextMenu);
    site->addDockWidget(Qt::TopDockWidgetArea, this);
    dockPanel.layout()->addWidget(site);
    for (QWidget* widget : std::initializer_list<QWidget*>{this, site, &dockingRect}) widget->hide();

    connect(grid, &DataGrid::Notify, this, &TFormData::Notify);
    connect(this, &QDockWidget::topLevelChanged, this, &TFormData::LimitSize);
}

void TFormData::Refill() {
    grid->Refill();
    LimitSize();
}

void TFormData::LimitSize() {
    const int rows = grid->model()->rowCount() + HeadingRows;
    const qint64 tallest = std::min<qint64>(qint64{DataRowHeight} * rows + DataWindowExtraHeight, QWIDGETSIZE_MAX);
    grid->setMaximumHeight(isFloating() ? static_cast<int>(tallest) : QWIDGETSIZE_MAX);
    grid->setMinimumWidth(std::min(grid->FittingWidth(), MaxFittedWidth));
}

void TFormData::Show(bool docked) {
    setFloating(!docked);
    if (!docked && !std::exchange(floatedBefore, true)) {
        QRect place({}, FloatingSize.expandedTo(minimumSizeHint()));
        place.moveCenter(dockPanel.window()->geometry().center());
        setGeometry(place);
    }
    show();
}

void TFormData::OccupyDockPanel(bool occupy) {
    site->setVisible(occupy);
}

void TFormData::DockOver(const QMouseEvent& event) {
    const bool dragged = isFloating() && event.buttons().testFlag(Qt::LeftButton);
    dockingRect.setGeometry(dockPanel.rect());
    dockingRect.setVisible(dragged &&
                           dockPanel.rect().contains(dockPanel.mapFromGlobal(event.globalPosition().toPoint())));
    dockingRect.raise();
}

bool TFormData::event(QEvent* event) {
    const bool handled = QDockWidget::event(event);
    if (event->type() == QEvent::MouseMove) {
        DockOver(*static_cast<QMouseEvent*>(event));
    } else if (event->type() == QEvent::MouseButtonRelease && !dockingRect.isHidden()) {
        dockingRect.hide();
        // Not while its own native window is still delivering this event.
        QTimer::singleShot(0, this, [this] { setFloating(false); });
    } else if (event->type() == QEvent::Close) {
        emit Notify(wcDataWindowClosed, 0);
    } else if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(LabelResGraph::tr(" Data"));
    }
    return handled;
}

}  // namespace graph
