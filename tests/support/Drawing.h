#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QStringList>

#include "platform/canvas/Canvas.h"

namespace support {

/// What a function draws: its texts with their places, and its pixels.
class Drawing {
public:
    struct Text {
        QString Words;
        /// Around the ink.
        QRectF Rect;
    };

    /// The image is `scale` times the size.
    Drawing(QSize size, const std::function<void(platform::Canvas&)>& draw, double scale = 1);

    const QImage& Image() const { return image; }
    /// Every text, without the blanks around it.
    QStringList Words() const;
    /// Of the first text that reads so; null if there is none.
    QRectF RectOf(const QString& words) const;
    /// Names each text that leaves `bounds` (by default the whole drawing) or covers another.
    QStringList Mishaps(QRectF bounds = {}) const;

private:
    QSize size;
    QImage image;
    std::vector<Text> texts;
};

}  // namespace support
