#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <vector>

namespace platform {

QFont MakeFont(const QString& face, int height, bool bold, bool underline) {
    QFont font;
    font.setFamilies({face, face == "Verdana" ? "DejaVu Sans" : "Liberation Sans"});
    font.setPixelSize(std::max(height, 1));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

Canvas::Canvas(QPainter& painter) : painter(painter), font(painter.font()), metrics(font) {}

void Canvas::SetPen(const QColor& color, int width, Qt::PenStyle style) {
    painter.setPen(QPen(color, width, style, style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin));
}

void Canvas::SetDottedPen(const QColor& color, int dotLength) {
    QPen pen(color, 1, Qt::DotLine, Qt::FlatCap);
    pen.setDashPattern({1.0 * dotLength, 2.0 * dotLength});
    painter.setPen(pen);
}

void Canvas::Line(QPoint from, QPoint to) {
    painter.drawLine(from, to);
}

void Canvas::Polyline(std::span<const QPoint> points) {
    if (points.size() < 2) return;
    if (painter.pen().style() != Qt::SolidLine) {
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    // Qt strokes a wide, jagged polyline hundreds of times more slowly than the same segments one by one.
    std::vector<QLine> segments;
    segments.reserve(points.size() - 1);
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint to = points[i];
        if (segments.empty() || segments.back().dx() != 0 || segments.back().x2() != to.x()) {
            segments.emplace_back(points[i - 1], to);
            continue;
        }
        // Going up and down on one spot covers what a single stroke does.
        const auto [top, bottom] = std::minmax({segments.back().y1(), segments.back().y2(), to.y()});
        segments.back().setLine(to.x(), top, to.x(), bottom);
    }
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

void Canvas::Polygon(std::span<const QPoint> points, const QBrush& fill) {
    painter.setBrush(fill);
    painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void Canvas::Rectangle(const QRect& rect, const QBrush& fill) {
    painter.setBrush(fill);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void Canvas::Ellipse(const QRect& rect, const QBrush& fill) {
    painter.setBrush(fill);
    painter.drawEllipse(rect.adjusted(0, 0, -1, -1));
}

void Canvas::FillRect(const QRect& rect, const QColor& color) {
    painter.fillRect(rect, color);
}

void Canvas::SetFont(const QFont& newFont) {
    font = newFont;
    metrics = QFontMetrics(font);
}

void Canvas::TextOut(int x, int y, const QString& text, TextAngle angle) {
    if (text.isEmpty()) return;
    painter.save();
    painter.setPen(textColor);
    painter.translate(x, y);
    painter.rotate(-static_cast<int>(angle));
    QFont plain = font;
    if (font.underline()) {
        // The stand-in fonts' own underline touches the feet of the letters.
        plain.setUnderline(false);
        const int thickness = std::max(metrics.height() / 20, 1);
        painter.fillRect(0, metrics.ascent() + std::max(metrics.descent() / 2, 1), TextWidth(text), thickness,
                         textColor);
    }
    painter.setFont(plain);
    painter.drawText(0, metrics.ascent(), text);
    painter.restore();
}

void Canvas::TextRect(const QRect& rect, const QString& text) {
    const ClipScope clip(*this, rect);
    TextOut(rect.left(), rect.top(), text);
}

ClipScope::ClipScope(Canvas& canvas, const QRect& rect) : painter(canvas.Painter()) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
}

ClipScope::~ClipScope() {
    painter.restore();
}

}  // namespace platform
