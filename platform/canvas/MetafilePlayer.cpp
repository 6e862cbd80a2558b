#include "platform/canvas/MetafilePlayer.h"

#include <array>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/MetafileRecord.h"

namespace platform {
namespace {

/// The longer side of the picture, in its own units.
constexpr int PictureExtent = 2000;
/// Only a damaged file draws this far outside its frame, and drawing it would take for ever.
constexpr double MaxCoordinate = 50 * PictureExtent;
constexpr qint64 MaxBitmapBytes = 256 << 20;
/// Texts are set in this size and then scaled.
constexpr int TextSize = 100;

enum RasterOperation : quint32 {
    CopySource = 0x00CC0020,
    CopyBrush = 0x00F00021,
    FillBlack = 0x00000042,
    FillWhite = 0x00FF0062,
    LeaveAlone = 0x00AA0029,
};

enum TextAlignFlags { AtPosition = 1, AlignRight = 2, AlignCentre = 6, AlignBottom = 8, AlignBaseline = 24 };

void Require(bool condition) {
    if (!condition) throw BadMetafile();
}

bool IsNear(QPointF point) {
    return std::abs(point.x()) < MaxCoordinate && std::abs(point.y()) < MaxCoordinate;
}

void RequireNear(const QTransform& transform, const QRectF& rect) {
    for (const QPointF corner : QPolygonF(rect)) Require(IsNear(transform.map(corner)));
}

QSize PictureSize(const QRectF& frame) {
    Require(frame.width() != 0 && frame.height() != 0);
    const QSize size = frame.normalized().size().scaled(PictureExtent, PictureExtent, Qt::KeepAspectRatio).toSize();
    Require(!size.isEmpty());
    return size;
}

QPainterPath PathThrough(QPointF start, const QPolygonF& points, bool curves) {
    QPainterPath shape(start);
    for (qsizetype i = 0; i < points.size(); i += curves ? 3 : 1) {
        if (curves) {
            Require(i + 2 < points.size());
            shape.cubicTo(points[i], points[i + 1], points[i + 2]);
        } else {
            shape.lineTo(points[i]);
        }
    }
    return shape;
}

/// A bitmap file without its first 14 bytes. Left at 0, their offset lets the pixels follow the colours.
QImage ReadDib(QByteArray dib) {
    QImage image = QImage::fromData(dib.prepend(12, '\0').prepend("BM"), "BMP");
    Require(!image.isNull());
    return image;
}

}  // namespace

MetafilePlayer::MetafilePlayer(const QRectF& frame, double dotsPerMm)
    : size(PictureSize(frame)), recorder(size), dotsPerMm(dotsPerMm) {
    deviceToPicture.scale(size.width() / frame.width(), size.height() / frame.height());
    deviceToPicture.translate(-frame.left(), -frame.top());
}

QPen MetafilePlayer::MakePen(int style, double width, const QColor& color) {
    constexpr std::array Lines{Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    constexpr std::array Caps{Qt::RoundCap, Qt::SquareCap, Qt::FlatCap, Qt::FlatCap};
    constexpr std::array Joins{Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin, Qt::MiterJoin};
    const size_t line = style & 0xF;
    return {color, std::abs(width), line < Lines.size() ? Lines[line] : Qt::SolidLine, Caps[style >> 8 & 3],
            Joins[style >> 12 & 3]};
}

QBrush MetafilePlayer::MakeBrush(int style, const QColor& color, int hatch) {
    constexpr std::array Hatches{Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (style == 0) return color;
    if (style == 1) return {};
    Require(style == 2 && hatch >= 0 && hatch < std::ssize(Hatches));
    return {color, Hatches[hatch]};
}

void MetafilePlayer::Create(const Object& object) {
    while (objects.contains(firstFree)) ++firstFree;
    Create(firstFree, object);
}

void MetafilePlayer::Delete(int index) {
    if (objects.erase(index) > 0) firstFree = std::min(firstFree, index);
}

void MetafilePlayer::Select(int index) {
    if (const auto found = objects.find(index); found != objects.end()) Select(found->second);
}

void MetafilePlayer::Select(const Object& object) {
    if (const auto* pen = std::get_if<QPen>(&object)) Current.Pen = *pen;
    if (const auto* brush = std::get_if<QBrush>(&object)) Current.Brush = *brush;
    if (const auto* font = std::get_if<Font>(&object)) Current.TextFont = *font;
}

void MetafilePlayer::Restore(int level) {
    const auto index = level < 0 ? std::ssize(saved) + level : level - 1;
    if (index < 0 || index >= std::ssize(saved)) return;
    Current = saved[index];
    saved.resize(index);
}

void MetafilePlayer::RequirePlainPen(int mixMode) {
    Require(mixMode == 13);
}

void MetafilePlayer::MoveTo(QPointF point) {
    Current.Position = point;
    if (collecting) path.moveTo(Mapped(QPainterPath(point)).currentPosition());
}

void MetafilePlayer::LinesTo(const QPolygonF& points, bool curves) {
    if (points.isEmpty()) return;
    const QPainterPath shape = PathThrough(Current.Position, points, curves);
    if (collecting && path.elementCount() > 0) {
        path.connectPath(Mapped(shape));
    } else {
        Shape(shape, false);
    }
    Current.Position = points.last();
}

void MetafilePlayer::Lines(const QPolygonF& points, bool curves) {
    if (!points.isEmpty()) Shape(PathThrough(points.first(), points.mid(1), curves), false);
}

void MetafilePlayer::Polygons(const std::vector<QPolygonF>& polygons) {
    QPainterPath shape;
    for (const QPolygonF& polygon : polygons) {
        shape.addPolygon(polygon);
        shape.closeSubpath();
    }
    Shape(shape, true);
}

void MetafilePlayer::Rectangle(const QRectF& rect, QPointF cornerSize) {
    QPainterPath shape;
    shape.addRoundedRect(rect.normalized(), std::abs(cornerSize.x()) / 2, std::abs(cornerSize.y()) / 2);
    Shape(shape, true);
}

void MetafilePlayer::Ellipse(const QRectF& rect) {
    QPainterPath shape;
    shape.addEllipse(rect);
    Shape(shape, true);
}

void MetafilePlayer::Text(QPointF point, const QString& text, const std::vector<int>& advances) {
    Require(!collecting);
    if (text.isEmpty()) return;
    const Font& wanted = Current.TextFont;
    QFont font = MakeFont(wanted.Face, TextSize, wanted.Bold, wanted.Underline);
    font.setItalic(wanted.Italic);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    const double height = wanted.Height == 0 ? Font().Height : wanted.Height;
    const double scale = height < 0 ? -height / TextSize : height / std::max(metrics.height(), 1.0);
    const double advance = std::accumulate(advances.begin(), advances.end(), 0.0);

    // A text stands upright whichever way the window's axes run.
    const QTransform page = Current.World.inverted() * ToPicture();
    const int align = Current.TextAlign;
    const QPointF origin = (align & AtPosition) ? Current.Position : point;
    QTransform transform = ToPicture();
    transform.translate(origin.x(), origin.y()).scale(page.m11() < 0 ? -1 : 1, page.m22() < 0 ? -1 : 1);
    transform.rotate(-wanted.Angle / 10.0).scale(advance > 0 && width > 0 ? advance / width : scale, scale);

    const double x = (align & AlignCentre) == AlignCentre ? -width / 2 : (align & AlignRight) ? -width : 0;
    const double y = (align & AlignBaseline) == AlignBaseline ? 0
                     : (align & AlignBottom)                  ? -metrics.descent()
                                                              : metrics.ascent();
    RequireNear(transform, {x, y, width, TextSize});
    QPainter& painter = Painter(transform);
    painter.setFont(font);
    painter.setPen(Current.TextColor);
    painter.drawText(QPointF(x, y), text);
    if (align & AtPosition) Current.Position.rx() += advance > 0 ? advance : width * scale;
}

void MetafilePlayer::Bitmap(const QRectF& target, QByteArray dib, QRectF source, bool sourceFromBottom,
                            quint32 operation) {
    if (operation == LeaveAlone) return;
    if (operation == CopyBrush || operation == FillBlack || operation == FillWhite) {
        QPainterPath shape;
        shape.addRect(target);
        const QBrush plain = operation == FillBlack ? Qt::black : Qt::white;
        return Paint(Mapped(shape), operation == CopyBrush ? Current.Brush : plain, Qt::NoPen);
    }
    Require(operation == CopySource);
    const QImage image = ReadDib(std::move(dib));
    bitmapBytes += image.sizeInBytes();
    Require(bitmapBytes <= MaxBitmapBytes && source.width() != 0 && source.height() != 0);
    if (sourceFromBottom) source.moveTop(image.height() - source.bottom());

    QTransform transform = ToPicture();
    transform.translate(target.left(), target.top());
    transform.scale(target.width() / source.width(), target.height() / source.height());
    transform.translate(-source.left(), -source.top());
    const QRectF part = source.normalized() & QRectF(image.rect());
    RequireNear(transform, part);
    if (!part.isEmpty()) Painter(transform).drawImage(part, image, part);
}

void MetafilePlayer::BeginPath() {
    path.clear();
    collecting = true;
}

void MetafilePlayer::DrawPath(bool fill, bool stroke) {
    Paint(std::exchange(path, {}), fill ? Current.Brush : QBrush(), stroke ? Current.Pen : QPen(Qt::NoPen));
}

void MetafilePlayer::ClipToPath(bool replace) {
    path.setFillRule(Current.Winding ? Qt::WindingFill : Qt::OddEvenFill);
    Clip(std::exchange(path, {}), replace);
}

void MetafilePlayer::ClipToRect(const QRectF& rect) {
    QPainterPath shape;
    shape.addRect(ToPicture().mapRect(rect) & QRectF({}, size));
    Clip(shape, false);
}

void MetafilePlayer::ClipToDeviceRegion(const QPainterPath& region, bool replace) {
    QPainterPath whole;
    whole.addRect(QRectF({}, size));
    Clip(deviceToPicture.map(region) & whole, replace);
}

Picture MetafilePlayer::Finish() {
    return drawn ? recorder.Finish() : Picture();
}

QTransform MetafilePlayer::ToPicture() const {
    // The modes 2 to 6 have fixed units, given here in millimetres, and y running upwards.
    constexpr std::array FixedUnits{0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
    constexpr int IsotropicMapMode = 7;
    QPointF scale(1, 1);
    if (Current.MapMode >= 2 && Current.MapMode <= 6) {
        scale = QPointF(1, -1) * FixedUnits[Current.MapMode - 2] * dotsPerMm;
    } else if (Current.MapMode >= IsotropicMapMode) {
        Require(Current.WindowExtent.x() != 0 && Current.WindowExtent.y() != 0);
        scale = {Current.ViewportExtent.x() / Current.WindowExtent.x(),
                 Current.ViewportExtent.y() / Current.WindowExtent.y()};
    }
    if (Current.MapMode == IsotropicMapMode) {
        const double lesser = std::min(std::abs(scale.x()), std::abs(scale.y()));
        scale = {std::copysign(lesser, scale.x()), std::copysign(lesser, scale.y())};
    }
    QTransform page;
    page.translate(Current.ViewportOrigin.x(), Current.ViewportOrigin.y()).scale(scale.x(), scale.y());
    page.translate(-Current.WindowOrigin.x(), -Current.WindowOrigin.y());
    return Current.World * page * deviceToPicture;
}

QPainterPath MetafilePlayer::Mapped(const QPainterPath& shape) const {
    const QTransform transform = ToPicture();
    QPainterPath mapped = shape;
    for (int i = 0; i < mapped.elementCount(); ++i) {
        const QPointF point = transform.map(QPointF(mapped.elementAt(i)));
        Require(IsNear(point));
        mapped.setElementPositionAt(i, point.x(), point.y());
    }
    return mapped;
}

void MetafilePlayer::Shape(const QPainterPath& shape, bool fill) {
    if (collecting) return path.addPath(Mapped(shape));
    Paint(Mapped(shape), fill ? Current.Brush : QBrush(), Current.Pen);
}

void MetafilePlayer::Paint(QPainterPath shape, const QBrush& brush, QPen pen) {
    const double width = pen.widthF() * std::sqrt(std::abs(ToPicture().determinant()));
    Require(width < MaxCoordinate);
    pen.setWidthF(std::max(width, 1.0));
    shape.setFillRule(Current.Winding ? Qt::WindingFill : Qt::OddEvenFill);
    QPainter& painter = Painter();
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPath(shape);
}

void MetafilePlayer::Clip(const QPainterPath& shape, bool replace) {
    Current.Clip = replace || !Current.Clip ? shape : *Current.Clip & shape;
}

QPainter& MetafilePlayer::Painter(const QTransform& transform) {
    drawn = true;
    QPainter& painter = recorder.Painter();
    painter.resetTransform();
    painter.setClipPath(Current.Clip.value_or(QPainterPath()), Current.Clip ? Qt::ReplaceClip : Qt::NoClip);
    painter.setTransform(transform);
    return painter;
}

}  // namespace platform
