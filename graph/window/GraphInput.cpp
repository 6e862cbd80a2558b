#include "graph/window/GraphInput.h"

#include <utility>

#include <QMenu>
#include <QMouseEvent>

#include "graph/tools/Zoom.h"
#include "graph/window/ArrowCommands.h"
#include "graph/window/InfoPointCommands.h"
#include "platform/widgets/CentredMenu.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

QPoint InPlotBox(const GraphPane& pane, const QMouseEvent& event) {
    return event.pos() - pane.PlotRect().topLeft();
}

bool IsDoubleClick(const QMouseEvent& event) {
    return event.type() == QEvent::MouseButtonDblClick;
}

}  // namespace

GraphInput::GraphInput(Workspace& workspace, MainControls& controls, ArrowCommands& arrows,
                       InfoPointCommands& infoPoints)
    : workspace(workspace),
      store(workspace.Store),
      controls(controls),
      arrows(arrows),
      infoPoints(infoPoints),
      popupMenuGraph(new platform::CentredMenu(&workspace.Window)) {
    popupMenuGraph->setObjectName("PopupMenuGraph");
    popupMenuGraph->addActions({controls.MenutItemGraphOptions1, controls.MenuItemCloseCurve});
    controls.PanelFullGraph->installEventFilter(this);
    controls.PanelZoomGraph->installEventFilter(this);
}

bool GraphInput::eventFilter(QObject* object, QEvent* event) {
    auto& pane = *static_cast<GraphPane*>(object);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            MouseDown(pane, *static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            TrackZoomBox(pane, *static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::MouseButtonRelease:
            ApplyZoomBox(pane, *static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::KeyPress:
            return HandleGraphKey(static_cast<QKeyEvent*>(event)->key());
        default:
            return false;
    }
}

bool GraphInput::IsFullGraph(const GraphPane& pane) const {
    return &pane == controls.PanelFullGraph;
}

double GraphInput::TimeAt(const GraphPane& pane, int x) const {
    const double start = IsFullGraph(pane) ? store.FullStart : store.ZoomStart;
    const double end = IsFullGraph(pane) ? store.FullEnd : store.ZoomEnd;
    return start + (end - start) * x / pane.PlotRect().width();
}

void GraphInput::MouseDown(GraphPane& pane, const QMouseEvent& event) {
    pane.setFocus();
    // A second button calls off a rubber band.
    if (std::exchange(band, {})) return pane.SetZoomBox({});
    if (!store.HasCurves()) return;
    workspace.Run([&] {
        if (pane.PlotRect().contains(event.pos())) {
            PlotMouseDown(pane, event);
        } else if (IsFullGraph(pane)) {
            LegendMouseDown(pane, event);
        }
    });
}

void GraphInput::PlotMouseDown(const GraphPane& pane, const QMouseEvent& event) {
    const bool left = event.button() == Qt::LeftButton;
    const Arrow arrow = left ? Arrow::Left : Arrow::Right;
    const double time = TimeAt(pane, InPlotBox(pane, event).x());
    if (left && (event.modifiers().testFlag(Qt::ShiftModifier) || workspace.Tool == MouseTool::ZoomIn)) {
        StartZoomBox(InPlotBox(pane, event));
    } else if (workspace.Tool == MouseTool::InfoPoint && (left || IsFullGraph(pane))) {
        infoPoints.SelectInfoPointAt(time);
        if (IsDoubleClick(event)) infoPoints.ButtonGetInfoClick();
    } else if (!left && event.button() != Qt::RightButton) {
        return;
    } else if (store.Scope == SelectionScope::AllCurves) {
        workspace.SetStatus({});
        SetArrowTime(store, arrow, time);
    } else {
        arrows.PlaceArrowAt(arrow, time, event.modifiers().testFlag(Qt::ControlModifier), pane);
        if (IsDoubleClick(event) && HighlightedSample(store) >= 0) infoPoints.ButtonGetInfoClick();
    }
}

void GraphInput::LegendMouseDown(const GraphPane& pane, const QMouseEvent& event) {
    for (int curve = 1; curve < store.CurveCount(); ++curve) {
        const QRect label = pane.LabelRect(curve);
        if (!label.contains(event.pos())) continue;
        arrows.ComboBoxCurveChange(curve);
        if (event.button() == Qt::RightButton) {
            popupMenuGraph->popup(pane.mapToGlobal(label.bottomLeft() + QPoint(2, 4)));
        } else if (IsDoubleClick(event)) {
            controls.MenutItemGraphOptions1->trigger();
        }
        return;
    }
}

void GraphInput::StartZoomBox(QPoint anchor) {
    if (store.ZoomLevel < MaxZoomLevels) band = RubberBand{anchor};
}

void GraphInput::TrackZoomBox(GraphPane& pane, const QMouseEvent& event) {
    const QPoint corner = InPlotBox(pane, event);
    if (!band || (!band->Drawn && corner == band->Anchor)) return;
    band->Drawn = true;
    pane.SetZoomBox(QRect::span(band->Anchor, corner));
}

void GraphInput::ApplyZoomBox(GraphPane& pane, const QMouseEvent& event) {
    const std::optional<RubberBand> dragged = std::exchange(band, {});
    if (!dragged || !dragged->Drawn) return;
    pane.SetZoomBox({});
    ZoomToBox(store, {dragged->Anchor, InPlotBox(pane, event), pane.PlotRect().size()},
              IsFullGraph(pane) ? ZoomFrom::FullView : ZoomFrom::CurrentView, workspace.Prefs.ZoomIntervalFlag);
    workspace.Repaint(Change::View);
}

bool GraphInput::HandleGraphKey(int key) {
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    const bool backward = key == Qt::Key_Left || key == Qt::Key_Up;
    bool used = true;
    if (workspace.Tool == MouseTool::Point && (forward || backward)) {
        workspace.Run([&] { used = arrows.StepArrow(forward); });
    } else if (workspace.Tool == MouseTool::Point && key == Qt::Key_Delete) {
        if (controls.MenuItemDeletePoints->isEnabled()) controls.MenuItemDeletePoints->trigger();
    } else if (workspace.Tool == MouseTool::InfoPoint && key == Qt::Key_Delete) {
        workspace.Run([this] { infoPoints.DeleteSelectedInfoPoint(); });
    } else {
        used = false;
    }
    return used;
}

}  // namespace graph
