#pragma once

#include <functional>

#include <QPainter>
#include <QWidget>

#include "platform/canvas/Canvas.h"

namespace graph {

/// A white area that its form paints.
class PaintBox : public QWidget {
public:
    using QWidget::QWidget;

    std::function<void(platform::Canvas&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        platform::Canvas canvas(painter);
        canvas.FillRect(rect(), Qt::white);
        if (OnPaint) OnPaint(canvas);
    }
};

}  // namespace graph
