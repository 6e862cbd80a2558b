#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

#include "platform/canvas/Canvas.h"

namespace graph {

/// The panel that shows the gradient graph. Its owner does the drawing.
class GradientView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void SetDrawing(std::function<void(platform::Canvas&)> newDrawing) { drawing = std::move(newDrawing); }
    QImage Picture();

signals:
    void Pressed(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(platform::Canvas&)> drawing;
};

}  // namespace graph
