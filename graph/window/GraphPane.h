#pragma once

#include <QImage>
#include <QWidget>

#include "graph/plot/ScreenGraph.h"
#include "graph/window/Workspace.h"

namespace graph {

/// One of the main window's two graphs: its frame, with the plot box inside.
class GraphPane : public QWidget {
    Q_OBJECT

public:
    explicit GraphPane(QWidget* parent = nullptr);

    /// Must come before any other use.
    void Attach(const Workspace& shownWorkspace, GraphKind shownKind);

    /// The plot box, in the pane's coordinates. Its width and height are multiples of 10.
    QRect PlotRect() const { return Graph().PlotRect(); }
    /// The height of a line of the graph's labels.
    int TextHeight() const { return QFontMetrics(ScreenGraph::Font()).height(); }
    /// Where a curve's name stands in the legend; empty if it is not there.
    QRect LabelRect(int curve) const { return Graph().LabelRect(curve); }
    /// Shows the rubber band, in the plot box's coordinates. A null rectangle removes it.
    void SetZoomBox(const QRect& box);

    /// What the pane shows, without the zoom rectangle.
    QImage Picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenGraph Graph() const;
    const QImage& Traced();

    const Workspace* workspace = nullptr;
    GraphKind kind = GraphKind::Full;
    /// Frame and curves, in the screen's own pixels; null when they are out of date. The marks are painted over it.
    QImage traced;
    QRect zoomBox;
};

}  // namespace graph
