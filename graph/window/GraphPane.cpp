#include "graph/window/GraphPane.h"

#include <QPainter>

namespace graph {

GraphPane::GraphPane(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(MinGraphWidth, MinGraphHeight);
}

void GraphPane::Attach(const Workspace& shownWorkspace, GraphKind shownKind) {
    workspace = &shownWorkspace;
    kind = shownKind;
    connect(workspace, &Workspace::Changed, this, [this](Change change) {
        if (change != Change::Marks) traced = {};
        update();
    });
}

void GraphPane::SetZoomBox(const QRect& box) {
    zoomBox = box;
    update();
}

ScreenGraph GraphPane::Graph() const {
    return {{workspace->Store, workspace->Prefs, workspace->Locale}, kind, size()};
}

const QImage& GraphPane::Traced() {
    const double ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (traced.size() == pixels && traced.devicePixelRatio() == ratio) return traced;

    traced = QImage(pixels, QImage::Format_RGB32);
    traced.setDevicePixelRatio(ratio);
    QPainter painter(&traced);
    platform::Canvas canvas(painter);
    const ScreenGraph graph = Graph();
    graph.DrawFrame(canvas);
    graph.DrawCurves(canvas);
    return traced;
}

QImage GraphPane::Picture() {
    QImage picture = Traced().copy();
    QPainter painter(&picture);
    platform::Canvas canvas(painter);
    Graph().DrawMarks(canvas, false);
    return picture;
}

void GraphPane::paintEvent(QPaintEvent* /*event*/) {
    const QImage& background = Traced();
    QPainter painter(this);
    painter.drawImage(0, 0, background);
    platform::Canvas canvas(painter);
    const ScreenGraph graph = Graph();
    graph.DrawMarks(canvas, true);
    if (zoomBox.isNull()) return;

    // White under the dots keeps the band visible over the curves.
    const platform::ClipScope clip(canvas, graph.PlotRect());
    const QRect band = zoomBox.translated(graph.PlotRect().topLeft());
    canvas.SetPen(Qt::white);
    canvas.Rectangle(band);
    canvas.SetPen(Qt::black, 1, Qt::DashLine);
    canvas.Rectangle(band);
}

}  // namespace graph
