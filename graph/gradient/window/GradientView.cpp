#include "graph/gradient/window/GradientView.h"

#include <QMouseEvent>

namespace graph {

QImage GradientView::Picture() {
    QImage picture(size(), QImage::Format_RGB32);
    render(&picture);
    return picture;
}

void GradientView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    platform::Canvas canvas(painter);
    if (drawing) drawing(canvas);
}

void GradientView::mousePressEvent(QMouseEvent* event) {
    emit Pressed(event->pos());
}

}  // namespace graph
