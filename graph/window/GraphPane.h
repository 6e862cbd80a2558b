#pragma once

#include <QWidget>

#include "graph/window/Workspace.h"

namespace graph {

/// One of the main window's two graphs: its frame, with the plot box inside.
class GraphPane : public QWidget {
    Q_OBJECT

public:
    explicit GraphPane(QWidget* parent = nullptr) : QWidget(parent) { setFocusPolicy(Qt::ClickFocus); }

    /// The plot box, in the pane's coordinates. Its width and height are multiples of 10.
    QRect PlotRect() const { return {40, 8, (width() - 100) / 10 * 10, (height() - 50) / 10 * 10}; }
    /// The height of a line of the graph's labels.
    int TextHeight() const { return 13; }
    /// Where a curve's name stands in the legend; empty if it is not there.
    QRect LabelRect(int /*curve*/) const { return {}; }
    /// Shows the rubber band, in the plot box's coordinates. A null rectangle removes it.
    void SetZoomBox(const QRect& /*box*/) {}
};

}  // namespace graph
