#pragma once

#include <QDockWidget>
#include <QRubberBand>

#include "graph/window/DataGrid.h"

class QMainWindow;

namespace graph {

/// The data window. Dragged by its title, it docks when it is dropped on the dock panel, and floats when pulled out.
class TFormData : public QDockWidget {
    Q_OBJECT

public:
    TFormData(QWidget& dockPanel, const CurveStore& store, const platform::Locale& locale);

    DataGrid& Table() { return *grid; }
    void Refill();
    void Show(bool docked);
    /// Gives the dock panel's room to the window, or leaves it to the panel's other content.
    void OccupyDockPanel(bool occupy);

signals:
    void Notify(graph::Notification code, int argument);

protected:
    bool event(QEvent* event) override;

private:
    void DockOver(const QMouseEvent& event);
    void LimitSize();

    QWidget& dockPanel;
    /// Qt lets a window dock and be dragged only in a main window.
    QMainWindow* site;
    DataGrid* grid;
    QRubberBand dockingRect{QRubberBand::Rectangle, &dockPanel};
    bool floatedBefore = false;
};

}  // namespace graph
