#include <algorithm>
#include <array>

#include "platform/canvas/MetafilePlayer.h"
#include "platform/canvas/MetafileRecord.h"
#include "platform/text/Encoding.h"

namespace platform {
namespace {

enum Function {
    EndOfFile = 0x0000,
    SaveState = 0x001E,
    CreatePalette = 0x00F7,
    SetMixMode = 0x0104,
    SetPolyFillMode = 0x0106,
    RestoreState = 0x0127,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DeleteObject = 0x01F0,
    SetTextColor = 0x0209,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatternBlt = 0x061D,
    DibBlt = 0x0940,
    ExtendedTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};

/// Escapes, palettes, settings that make no difference on white paper, and the viewport, which is the picture.
constexpr std::array IgnoredFunctions{0x0035, 0x0102, 0x0103, 0x0105, 0x0107, 0x0108, 0x0149,
                                      0x0201, 0x020A, 0x020D, 0x020E, 0x0231, 0x0234, 0x0626};

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr int HeaderWords = 9;

struct Call {
    int Function;
    MetafileRecord Parameters;
};

// Most functions store their parameters last to first.
QPointF ReadYX(MetafileRecord& record) {
    return record.Point<qint16>().transposed();
}

QRectF ReadRect(MetafileRecord& record) {
    const QPointF bottomRight = ReadYX(record);
    return {ReadYX(record), bottomRight};
}

QRectF ReadArea(MetafileRecord& record) {
    const QPointF extent = ReadYX(record);
    const QPointF corner = ReadYX(record);
    return {corner, corner + extent};
}

QString TextOf(QByteArrayView bytes) {
    return DecodeText(bytes.toByteArray()).section(QChar(0), 0, 0);
}

std::vector<Call> ReadCalls(MetafileRecord& file) {
    std::vector<Call> calls;
    while (true) {
        const qint64 words = file.Read<quint32>();
        const int function = file.Word();
        if (function == EndOfFile) return calls;
        calls.push_back({function, MetafileRecord(file.Bytes(2 * (words - 3)))});
    }
}

MetafilePlayer::Object ReadObject(int function, MetafileRecord& record) {
    if (function == CreatePalette) return {};
    if (function == CreateFont) {
        MetafilePlayer::Font font;
        font.Height = record.Point<qint16>().x();
        font.Angle = record.Int16();
        record.Skip(2);
        font.Bold = record.Int16() >= 600;
        const QByteArrayView flags = record.Bytes(8);
        font.Italic = flags[0] != 0;
        font.Underline = flags[1] != 0;
        font.Face = TextOf(record.Rest());
        return font;
    }
    const int style = record.Word();
    if (function == CreatePen) {
        const double width = record.Point<qint16>().x();
        return MetafilePlayer::MakePen(style, width, record.Color());
    }
    const QColor color = record.Color();
    return MetafilePlayer::MakeBrush(style, color, record.Word());
}

void PlayPolyPolygon(MetafilePlayer& player, MetafileRecord& record) {
    const int count = record.Word();
    MetafileRecord sizes(record.Bytes(2 * count));
    std::vector<QPolygonF> parts;
    while (std::ssize(parts) < count) parts.push_back(record.Points<qint16>(sizes.Word()));
    player.Polygons(parts);
}

void PlayText(MetafilePlayer& player, int function, MetafileRecord& record) {
    constexpr int OpaqueOrClipped = 6;
    QPointF origin = function == ExtendedTextOut ? ReadYX(record) : QPointF();
    const int count = record.Word();
    if (function == ExtendedTextOut && (record.Word() & OpaqueOrClipped)) record.Skip(8);
    const QString text = TextOf(record.Bytes(count + count % 2).first(count));
    if (function == TextOut) origin = ReadYX(record);
    player.Text(origin, text);
}

void PlayBitmap(MetafilePlayer& player, int function, MetafileRecord& record) {
    const auto operation = record.Read<quint32>();
    if (function == StretchDib) record.Skip(2);
    QRectF source;
    if (function == DibBlt) source.moveTo(ReadYX(record));
    if (function == DibStretchBlt || function == StretchDib) source = ReadArea(record);
    // Without a bitmap, one more word stands before the target.
    if (MetafileRecord(record).Rest().size() == 10) record.Skip(2);
    const QRectF target = ReadArea(record);
    if (function == DibBlt) source.setSize(target.size());
    player.Bitmap(target, record.Rest().toByteArray(), source, function == StretchDib, operation);
}

void Play(MetafilePlayer& player, int function, MetafileRecord& record) {
    MetafilePlayer::State& state = player.Current;
    switch (function) {
        case SetWindowOrigin:
            state.WindowOrigin = ReadYX(record);
            break;
        case SetWindowExtent:
            state.WindowExtent = ReadYX(record);
            break;
        case SetPolyFillMode:
            state.Winding = record.Word() == 2;
            break;
        case SetTextAlign:
            state.TextAlign = record.Word();
            break;
        case SetTextColor:
            state.TextColor = record.Color();
            break;
        case SetMixMode:
            return MetafilePlayer::RequirePlainPen(record.Word());
        case SaveState:
            return player.Save();
        case RestoreState:
            return player.Restore(record.Int16());
        case IntersectClipRect:
            return player.ClipToRect(ReadRect(record));
        case CreatePalette:
        case CreatePen:
        case CreateBrush:
        case CreateFont:
            return player.Create(ReadObject(function, record));
        case SelectObject:
            return player.Select(record.Word());
        case DeleteObject:
            return player.Delete(record.Word());
        case MoveTo:
            return player.MoveTo(ReadYX(record));
        case LineTo:
            return player.LinesTo(QPolygonF() << ReadYX(record));
        case Polyline:
            return player.Lines(record.Points<qint16>(record.Word()));
        case Polygon:
            return player.Polygons({record.Points<qint16>(record.Word())});
        case PolyPolygon:
            return PlayPolyPolygon(player, record);
        case Ellipse:
            return player.Ellipse(ReadRect(record));
        case Rectangle:
            return player.Rectangle(ReadRect(record));
        case RoundRect: {
            const QPointF corner = ReadYX(record);
            return player.Rectangle(ReadRect(record), corner);
        }
        case TextOut:
        case ExtendedTextOut:
            return PlayText(player, function, record);
        case PatternBlt:
        case DibBlt:
        case DibStretchBlt:
        case StretchDib:
            return PlayBitmap(player, function, record);
        default:
            throw BadMetafile();
    }
}

/// What a file without a placeable header shows: its first window.
QRectF FirstWindow(const std::vector<Call>& calls) {
    const auto call = std::ranges::find(calls, SetWindowExtent, &Call::Function);
    if (call == calls.end()) throw BadMetafile();
    MetafileRecord parameters = call->Parameters;
    return {QPointF(), ReadYX(parameters)};
}

}  // namespace

Picture PlayWmf(QByteArrayView bytes) {
    MetafileRecord file(bytes);
    std::optional<QRectF> placed;
    if (MetafileRecord(bytes).Read<quint32>() == PlaceableKey) {
        file.Skip(6);
        const QPolygonF corners = file.Points<qint16>(2);
        placed = QRectF(corners[0], corners[1]);
        file.Skip(8);
    }
    if (const int kind = file.Word(); (kind != 1 && kind != 2) || file.Word() != HeaderWords) return {};
    file.Skip(2 * (HeaderWords - 2));
    std::vector<Call> calls = ReadCalls(file);

    const QRectF window = placed ? *placed : FirstWindow(calls);
    const QRectF frame({}, window.normalized().size());
    MetafilePlayer player(frame);
    player.Current.MapMode = MetafilePlayer::AnisotropicMapMode;
    player.Current.WindowOrigin = window.topLeft();
    player.Current.WindowExtent = window.bottomRight() - window.topLeft();
    player.Current.ViewportExtent = frame.bottomRight();
    for (Call& call : calls) {
        if (std::ranges::count(IgnoredFunctions, call.Function) == 0) Play(player, call.Function, call.Parameters);
    }
    return player.Finish();
}

}  // namespace platform
