#pragma once

#include <span>

#include <QFontMetrics>
#include <QPainter>

namespace platform {

/// The angle of a text, in degrees counter-clockwise.
enum class TextAngle { Upright = 0, Upwards = 90, UpsideDown = 180, Downwards = -90 };

/// A font whose characters are `height` units high. Liberation and DejaVu stand in for a missing Arial or Verdana.
QFont MakeFont(const QString& face, int height, bool bold = false, bool underline = false);

/// Drawing in whole units (pixels of the screen or of the printer), the same on every device. Texts are placed by
/// their top left corner; the right and bottom edges of a rectangle are those of QRect, inside it.
class Canvas {
public:
    explicit Canvas(QPainter& painter);

    /// For transforms, clipping and pictures. Pen and font are set through the canvas.
    QPainter& Painter() { return painter; }

    void SetPen(const QColor& color, int width = 1, Qt::PenStyle style = Qt::SolidLine);
    /// A hairline whose dots are long enough to show on a fine device.
    void SetDottedPen(const QColor& color, int dotLength);
    void Line(QPoint from, QPoint to);
    void Polyline(std::span<const QPoint> points);
    /// Outlines with the pen; `fill` colours the inside.
    void Polygon(std::span<const QPoint> points, const QBrush& fill = {});
    void Rectangle(const QRect& rect, const QBrush& fill = {});
    void Ellipse(const QRect& rect, const QBrush& fill = {});
    void FillRect(const QRect& rect, const QColor& color);

    void SetFont(const QFont& newFont);
    const QFont& Font() const { return font; }
    void SetTextColor(const QColor& color) { textColor = color; }
    int TextWidth(const QString& text) const { return metrics.horizontalAdvance(text); }
    int TextHeight() const { return metrics.height(); }
    /// A turned text turns about its top left corner.
    void TextOut(int x, int y, const QString& text, TextAngle angle = TextAngle::Upright);
    /// Writes at the rectangle's top left corner, cut off at its edges.
    void TextRect(const QRect& rect, const QString& text);

private:
    QPainter& painter;
    QFont font;
    QFontMetrics metrics;
    QColor textColor = Qt::black;
};

/// Confines drawing to a rectangle for as long as it lives. The pen set meanwhile ends with it.
class ClipScope {
public:
    ClipScope(Canvas& canvas, const QRect& rect);
    ~ClipScope();
    Q_DISABLE_COPY_MOVE(ClipScope)

private:
    QPainter& painter;
};

}  // namespace platform
