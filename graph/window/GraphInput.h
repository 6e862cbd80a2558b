#pragma once

#include <optional>

#include <QPoint>

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

class QMenu;
class QMouseEvent;

namespace graph {

class ArrowCommands;
class GraphPane;
class InfoPointCommands;

/// Turns the mouse and the keys in the two graphs into commands. Keys reach it only while a graph has the focus.
class GraphInput : public QObject {
    Q_OBJECT

public:
    GraphInput(Workspace& workspace, MainControls& controls, ArrowCommands& arrows, InfoPointCommands& infoPoints);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct RubberBand {
        QPoint Anchor;
        bool Drawn = false;
    };

    bool IsFullGraph(const GraphPane& pane) const;
    double TimeAt(const GraphPane& pane, int x) const;
    void MouseDown(GraphPane& pane, const QMouseEvent& event);
    void PlotMouseDown(const GraphPane& pane, const QMouseEvent& event);
    void LegendMouseDown(const GraphPane& pane, const QMouseEvent& event);
    void StartZoomBox(QPoint anchor);
    void TrackZoomBox(GraphPane& pane, const QMouseEvent& event);
    void ApplyZoomBox(GraphPane& pane, const QMouseEvent& event);
    /// True if the key was used.
    bool HandleGraphKey(int key);

    Workspace& workspace;
    CurveStore& store;
    MainControls& controls;
    ArrowCommands& arrows;
    InfoPointCommands& infoPoints;
    QMenu* popupMenuGraph;
    std::optional<RubberBand> band;
};

}  // namespace graph
