#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas/MetafilePlayer.h"
#include "platform/canvas/MetafileRecord.h"

namespace platform {
namespace {

enum RecordType {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtent = 9,
    SetWindowOrigin = 10,
    SetViewportExtent = 11,
    SetViewportOrigin = 12,
    EndOfFile = 14,
    SetMapMode = 17,
    SetPolyFillMode = 19,
    SetMixMode = 20,
    SetTextAlign = 22,
    SetTextColor = 24,
    MoveTo = 27,
    IntersectClipRect = 30,
    SaveState = 33,
    RestoreState = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    LineTo = 54,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    SelectClipPath = 67,
    SelectClipRegion = 75,
    BitBlt = 76,
    StretchBlt = 77,
    StretchDib = 81,
    CreateFont = 82,
    TextOut = 84,
    /// From here on, PolyBezier to PolyPolygon once more with 16-bit points.
    PolyBezier16 = 85,
    PolyPolygon16 = 91,
    CreateExtendedPen = 95,
};

/// Comments, palettes, colour management and settings that make no difference on white paper.
constexpr std::array IgnoredRecords{13, 16, 18, 21, 23, 25, 28, 48, 49, 50, 51, 52, 57, 58, 70, 98, 115};

constexpr int Signature = 0x464D4520;

QRectF ReadRect(MetafileRecord& record) {
    const QPointF topLeft = record.Point<qint32>();
    return {topLeft, record.Point<qint32>()};
}

/// A corner and an extent, which is negative for a mirror image.
QRectF ReadArea(MetafileRecord& record) {
    const QPointF corner = record.Point<qint32>();
    return {corner, corner + record.Point<qint32>()};
}

QString Utf16(QByteArrayView bytes) {
    QString text;
    for (MetafileRecord units(bytes); text.size() < bytes.size() / 2;) text += QChar(units.Word());
    return text.section(QChar(0), 0, 0);
}

template <typename Number>
void PlayPoly(MetafilePlayer& player, int type, MetafileRecord& record) {
    record.Skip(16);
    const int count = record.Int32();
    if (type == PolyPolyline || type == PolyPolygon) {
        record.Skip(4);
        MetafileRecord sizes(record.Bytes(4LL * count));
        std::vector<QPolygonF> parts;
        while (std::ssize(parts) < count) parts.push_back(record.Points<Number>(sizes.Int32()));
        if (type == PolyPolygon) return player.Polygons(parts);
        for (const QPolygonF& part : parts) player.Lines(part);
    } else if (type == Polygon) {
        player.Polygons({record.Points<Number>(count)});
    } else if (type == Polyline || type == PolyBezier) {
        player.Lines(record.Points<Number>(count), type == PolyBezier);
    } else {
        player.LinesTo(record.Points<Number>(count), type == PolyBezierTo);
    }
}

void PlayTransform(QTransform& world, int type, MetafileRecord& record) {
    std::array<double, 6> m{};
    for (double& element : m) element = record.Read<float>();
    if (!std::ranges::all_of(m, [](double element) { return std::isfinite(element); })) throw BadMetafile();
    const QTransform given(m[0], m[1], m[2], m[3], m[4], m[5]);
    const int mode = type == ModifyWorldTransform ? record.Int32() : 4;
    world = mode == 1 ? QTransform() : mode == 2 ? given * world : mode == 3 ? world * given : given;
}

MetafilePlayer::Object StockObject(int number) {
    constexpr std::array Greys{255, 192, 128, 64, 0};
    if (number < std::ssize(Greys)) return QBrush(QColor(Greys[number], Greys[number], Greys[number]));
    if (number == 5) return QBrush();
    if (number <= 7) return QPen(number == 6 ? Qt::white : Qt::black, 0);
    if (number == 8) return QPen(Qt::NoPen);
    if (number == 15 || number > 17) return {};
    return MetafilePlayer::Font();
}

MetafilePlayer::Object ReadObject(int type, MetafileRecord& record) {
    if (type == CreateFont) {
        MetafilePlayer::Font font;
        font.Height = record.Int32();
        record.Skip(4);
        font.Angle = record.Int32() % 3600;
        record.Skip(4);
        font.Bold = record.Int32() >= 600;
        const QByteArrayView flags = record.Bytes(8);
        font.Italic = flags[0] != 0;
        font.Underline = flags[1] != 0;
        font.Face = Utf16(record.Bytes(64));
        return font;
    }
    if (type == CreateExtendedPen) record.Skip(16);
    const int style = record.Int32();
    if (type == CreateBrush) {
        const QColor color = record.Color();
        return MetafilePlayer::MakeBrush(style, color, record.Int32());
    }
    const double width = record.Point<qint32>().x();
    return MetafilePlayer::MakePen(style, width, record.Color());
}

void PlayText(MetafilePlayer& player, MetafileRecord& record) {
    constexpr int GlyphIndices = 0x10;
    constexpr int VerticalAdvances = 0x2000;
    record.Skip(28);
    const QPointF origin = record.Point<qint32>();
    const qint64 count = record.Int32();
    const QString text = Utf16(record.BytesAt(record.Int32(), 2 * count));
    const int options = record.Int32();
    if (options & GlyphIndices) throw BadMetafile();
    record.Skip(16);
    std::vector<int> advances;
    if (const int offset = record.Int32(); offset != 0 && !(options & VerticalAdvances)) {
        MetafileRecord list(record.BytesAt(offset, 4 * count));
        while (std::ssize(advances) < count) advances.push_back(list.Int32());
    }
    player.Text(origin, text, advances);
}

QByteArray ReadDib(MetafileRecord& record) {
    QByteArray dib;
    for (int part = 0; part < 2; ++part) {
        const int offset = record.Int32();
        dib += record.BytesAt(offset, record.Int32());
    }
    return dib;
}

void PlayStretchDib(MetafilePlayer& player, MetafileRecord& record) {
    record.Skip(16);
    const QPointF corner = record.Point<qint32>();
    const QRectF source = ReadArea(record);
    const QByteArray dib = ReadDib(record);
    record.Skip(4);
    const auto operation = record.Read<quint32>();
    player.Bitmap({corner, corner + record.Point<qint32>()}, dib, source, true, operation);
}

void PlayBlt(MetafilePlayer& player, int type, MetafileRecord& record) {
    record.Skip(16);
    const QRectF target = ReadArea(record);
    const auto operation = record.Read<quint32>();
    const QPointF corner = record.Point<qint32>();
    record.Skip(32);
    const QByteArray dib = ReadDib(record);
    const QPointF extent = type == StretchBlt ? record.Point<qint32>() : target.bottomRight() - target.topLeft();
    player.Bitmap(target, dib, {corner, corner + extent}, false, operation);
}

/// Of the ways to combine two clips, only intersecting and replacing are drawn.
bool ReadClipReplaces(MetafileRecord& record) {
    const int mode = record.Int32();
    if (mode != 1 && mode != 5) throw BadMetafile();
    return mode == 5;
}

void PlayClipRegion(MetafilePlayer& player, MetafileRecord& record) {
    const bool none = record.Int32() == 0;
    const bool replace = ReadClipReplaces(record);
    if (none) return player.Current.Clip.reset();
    record.Skip(8);
    const int count = record.Int32();
    record.Skip(20);
    QPainterPath region;
    for (int i = 0; i < count; ++i) region.addRect(ReadRect(record));
    player.ClipToDeviceRegion(region, replace);
}

/// False for a record that sets no state.
bool PlayState(MetafilePlayer& player, int type, MetafileRecord& record) {
    MetafilePlayer::State& state = player.Current;
    switch (type) {
        case SetWindowExtent:
            state.WindowExtent = record.Point<qint32>();
            break;
        case SetWindowOrigin:
            state.WindowOrigin = record.Point<qint32>();
            break;
        case SetViewportExtent:
            state.ViewportExtent = record.Point<qint32>();
            break;
        case SetViewportOrigin:
            state.ViewportOrigin = record.Point<qint32>();
            break;
        case SetMapMode:
            state.MapMode = record.Int32();
            break;
        case SetPolyFillMode:
            state.Winding = record.Int32() == 2;
            break;
        case SetMixMode:
            MetafilePlayer::RequirePlainPen(record.Int32());
            break;
        case SetTextAlign:
            state.TextAlign = record.Int32();
            break;
        case SetTextColor:
            state.TextColor = record.Color();
            break;
        case SetWorldTransform:
        case ModifyWorldTransform:
            PlayTransform(state.World, type, record);
            break;
        case SaveState:
            player.Save();
            break;
        case RestoreState:
            player.Restore(record.Int32());
            break;
        case IntersectClipRect:
            player.ClipToRect(ReadRect(record));
            break;
        case SelectClipPath:
            player.ClipToPath(ReadClipReplaces(record));
            break;
        case SelectClipRegion:
            PlayClipRegion(player, record);
            break;
        case DeleteObject:
            player.Delete(record.Int32());
            break;
        case SelectObject: {
            const int index = record.Int32();
            index < 0 ? player.Select(StockObject(index & 0xFF)) : player.Select(index);
            break;
        }
        case CreatePen:
        case CreateExtendedPen:
        case CreateBrush:
        case CreateFont: {
            const int index = record.Int32();
            player.Create(index, ReadObject(type, record));
            break;
        }
        default:
            return false;
    }
    return true;
}

void PlayDrawing(MetafilePlayer& player, int type, MetafileRecord& record) {
    if (type >= PolyBezier && type <= PolyPolygon) return PlayPoly<qint32>(player, type, record);
    if (type >= PolyBezier16 && type <= PolyPolygon16) {
        return PlayPoly<qint16>(player, type - PolyBezier16 + PolyBezier, record);
    }
    switch (type) {
        case MoveTo:
            return player.MoveTo(record.Point<qint32>());
        case LineTo:
            return player.LinesTo(record.Points<qint32>(1));
        case Ellipse:
            return player.Ellipse(ReadRect(record));
        case Rectangle:
            return player.Rectangle(ReadRect(record));
        case RoundRect: {
            const QRectF rect = ReadRect(record);
            return player.Rectangle(rect, record.Point<qint32>());
        }
        case BeginPath:
            return player.BeginPath();
        case EndPath:
            return player.EndPath();
        case CloseFigure:
            return player.CloseFigure();
        case FillPath:
        case StrokeAndFillPath:
        case StrokePath:
            return player.DrawPath(type != StrokePath, type != FillPath);
        case BitBlt:
        case StretchBlt:
            return PlayBlt(player, type, record);
        case StretchDib:
            return PlayStretchDib(player, record);
        case TextOut:
            return PlayText(player, record);
        default:
            throw BadMetafile();
    }
}

}  // namespace

Picture PlayEmf(QByteArrayView bytes) {
    MetafileRecord header(bytes);
    if (header.Int32() != Header) return {};
    qint64 offset = header.Int32();
    header.Skip(16);
    const QRectF frameHundredthsMm = ReadRect(header);
    if (header.Int32() != Signature) return {};
    header.Skip(28);
    const QPointF dots = header.Point<qint32>();
    const QPointF millimetres = header.Point<qint32>();
    if (std::min({dots.x(), dots.y(), millimetres.x(), millimetres.y()}) <= 0) throw BadMetafile();

    const QTransform toDots = QTransform::fromScale(dots.x() / millimetres.x() / 100, dots.y() / millimetres.y() / 100);
    MetafilePlayer player(toDots.mapRect(frameHundredthsMm), dots.x() / millimetres.x());
    while (true) {
        MetafileRecord start(header.BytesAt(offset, 8));
        const int type = start.Int32();
        const int size = start.Int32();
        if (type == EndOfFile) return player.Finish();
        MetafileRecord record(header.BytesAt(offset, size));
        record.Skip(8);
        offset += size;
        if (std::ranges::count(IgnoredRecords, type) > 0 || PlayState(player, type, record)) continue;
        PlayDrawing(player, type, record);
    }
}

}  // namespace platform
