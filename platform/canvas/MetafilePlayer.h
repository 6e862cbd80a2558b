#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include <QPainterPath>

#include "platform/canvas/Picture.h"

namespace platform {

/// The drawing model that both metafile formats share: a state, a table of objects and a few shapes. Styles and modes
/// are the numbers that the files hold. Throws BadMetafile at what it cannot draw.
class MetafilePlayer {
public:
    struct Font {
        QString Face = "Arial";
        /// Negative for the height of the characters, positive for that of the line.
        double Height = 16;
        /// In tenths of a degree.
        int Angle = 0;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
    };
    /// A palette only takes up its place in the table.
    using Object = std::variant<std::monostate, QPen, QBrush, Font>;

    struct State {
        QTransform World;
        int MapMode = 1;
        QPointF WindowOrigin;
        QPointF WindowExtent{1, 1};
        QPointF ViewportOrigin;
        QPointF ViewportExtent{1, 1};
        QPen Pen{Qt::black, 0};
        QBrush Brush{Qt::white};
        Font TextFont;
        QColor TextColor = Qt::black;
        int TextAlign = 0;
        bool Winding = false;
        QPointF Position;
        /// In the picture's units.
        std::optional<QPainterPath> Clip;
    };

    static constexpr int AnisotropicMapMode = 8;

    /// `frame` is the part of the file's device that the picture shows.
    explicit MetafilePlayer(const QRectF& frame, double dotsPerMm = 1);

    State Current;

    static QPen MakePen(int style, double width, const QColor& color);
    static QBrush MakeBrush(int style, const QColor& color, int hatch);
    void Create(int index, const Object& object) { objects[index] = object; }
    /// In the first free place.
    void Create(const Object& object);
    void Delete(int index);
    void Select(int index);
    void Select(const Object& object);

    void Save() { saved.push_back(Current); }
    /// A negative level counts back from the last one saved.
    void Restore(int level);
    static void RequirePlainPen(int mixMode);

    void MoveTo(QPointF point);
    /// From the current position: straight lines, or curves of three points each.
    void LinesTo(const QPolygonF& points, bool curves = false);
    void Lines(const QPolygonF& points, bool curves = false);
    void Polygons(const std::vector<QPolygonF>& polygons);
    void Rectangle(const QRectF& rect, QPointF cornerSize = {});
    void Ellipse(const QRectF& rect);
    /// `advances`, if there are any, are the widths that the characters had where the file was made.
    void Text(QPointF point, const QString& text, const std::vector<int>& advances = {});
    /// `dib` is a bitmap's header, colours and pixels. Without them, the operation fills the target.
    void Bitmap(const QRectF& target, QByteArray dib, QRectF source, bool sourceFromBottom, quint32 operation);

    /// Until EndPath, lines and shapes are collected and not drawn.
    void BeginPath();
    void CloseFigure() { path.closeSubpath(); }
    void EndPath() { collecting = false; }
    void DrawPath(bool fill, bool stroke);
    void ClipToPath(bool replace);
    void ClipToRect(const QRectF& rect);
    void ClipToDeviceRegion(const QPainterPath& region, bool replace);

    /// Null if nothing was drawn.
    Picture Finish();

private:
    QTransform ToPicture() const;
    QPainterPath Mapped(const QPainterPath& shape) const;
    void Shape(const QPainterPath& shape, bool fill);
    void Paint(QPainterPath shape, const QBrush& brush, QPen pen);
    void Clip(const QPainterPath& shape, bool replace);
    QPainter& Painter(const QTransform& transform = {});

    QSize size;
    PictureRecorder recorder;
    QTransform deviceToPicture;
    double dotsPerMm;
    std::vector<State> saved;
    std::map<int, Object> objects;
    /// No place below this one is free.
    int firstFree = 0;
    QPainterPath path;
    bool collecting = false;
    bool drawn = false;
    qint64 bitmapBytes = 0;
};

/// Null for a file of another format. Both throw BadMetafile.
Picture PlayEmf(QByteArrayView bytes);
Picture PlayWmf(QByteArrayView bytes);

}  // namespace platform
