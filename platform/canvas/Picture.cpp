#include "platform/canvas/Picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QPaintEngine>
#include <QPainterPath>

namespace platform {

/// One playing of a picture: puts the recorded states into the place and the clip that the picture is given.
class Replay {
public:
    explicit Replay(QPainter& painter)
        : Painter(painter), base(painter.transform()), onPixels(painter.paintEngine()->type() == QPaintEngine::Raster) {
        Painter.save();
    }
    ~Replay() { Painter.restore(); }
    Q_DISABLE_COPY_MOVE(Replay)

    /// Resets pen, brush and transform too.
    void SetClip(const std::optional<QPainterPath>& clip) {
        Painter.restore();
        Painter.save();
        if (clip) Painter.setClipPath(*clip, Qt::IntersectClip);
    }

    void SetTransform(const QTransform& transform) { Painter.setTransform(transform * base); }

    /// A line that a printer draws finely would fade away in a reduced view, so it keeps the width of a pixel.
    void SetPen(QPen pen) {
        if (const double pixels = pen.widthF() * Scale(); onPixels && pixels > 0 && pixels < 1) {
            pen.setWidth(0);
            // Dashes are measured in widths of the pen.
            QList<qreal> dashes = pen.dashPattern();
            for (qreal& length : dashes) length = std::max(length * pixels, 1.0);
            if (!dashes.isEmpty()) pen.setDashPattern(dashes);
        }
        Painter.setPen(pen);
    }

    /// The painter skips pixels when it reduces a bitmap much, which makes a logo's lettering ragged.
    void DrawImage(const QRectF& target, const QImage& image, const QRectF& part) {
        const QSizeF needed = (target.size() * Scale()).expandedTo({1, 1});
        if (!onPixels || 2 * needed.width() > part.width() || 2 * needed.height() > part.height()) {
            return Painter.drawImage(target, image, part);
        }
        Painter.drawImage(
            target, image.copy(part.toRect()).scaled(needed.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    QPainter& Painter;

private:
    double Scale() const { return std::sqrt(std::abs(Painter.deviceTransform().determinant())); }

    QTransform base;
    bool onPixels;
};

namespace {

/// Stands in for QPicture, which rescales by the device's resolution and stores a bitmap anew at every use.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}

    Picture::Commands Commands;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    /// The state is taken from the painter when something is drawn.
    void updateState(const QPaintEngineState&) override {}

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;

    void drawLines(const QLine* lines, int count) override {
        Record([lines = QList<QLine>(lines, lines + count)](QPainter& target) { target.drawLines(lines); });
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        Record([polygon = QPolygonF(QList<QPointF>(points, points + count)), mode](QPainter& target) {
            if (mode == PolylineMode) return target.drawPolyline(polygon);
            target.drawPolygon(polygon, mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        });
    }

    void drawEllipse(const QRectF& rect) override {
        Record([rect](QPainter& target) { target.drawEllipse(rect); });
    }

    void drawPath(const QPainterPath& path) override {
        Record([path](QPainter& target) { target.drawPath(path); });
    }

    void drawImage(const QRectF& rect, const QImage& image, const QRectF& part, Qt::ImageConversionFlags) override {
        RecordState();
        Commands.emplace_back([=](Replay& replay) { replay.DrawImage(rect, image, part); });
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& part) override {
        drawImage(rect, pixmap.toImage(), part, {});
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        // The painter sends these two on as lines.
        QFont font = item.font();
        font.setUnderline(false);
        font.setStrikeOut(false);
        if (font != lastFont) lastFont = font;
        Record([origin, font = lastFont, text = item.text()](QPainter& target) {
            target.setFont(font);
            target.drawText(origin, text);
        });
    }

private:
    struct State {
        QTransform Transform;
        QPen Pen;
        QBrush Brush;

        bool operator==(const State&) const = default;
    };

    template <typename Drawing>
    void Record(Drawing drawing) {
        RecordState();
        Commands.emplace_back([drawing = std::move(drawing)](Replay& replay) { drawing(replay.Painter); });
    }

    void RecordState() {
        RecordClip();
        if (const State current{painter()->combinedTransform(), painter()->pen(), painter()->brush()};
            current != lastState) {
            lastState = current;
            Commands.emplace_back([current](Replay& replay) {
                replay.SetTransform(current.Transform);
                replay.SetPen(current.Pen);
                replay.Painter.setBrush(current.Brush);
            });
        }
    }

    void RecordClip() {
        std::optional<QPainterPath> clip;
        if (painter()->hasClipping()) clip = painter()->combinedTransform().map(painter()->clipPath());
        if (clip == lastClip) return;
        lastClip = clip;
        lastState.reset();
        Commands.emplace_back([clip](Replay& replay) { replay.SetClip(clip); });
    }

    std::optional<State> lastState;
    std::optional<QPainterPath> lastClip;
    /// Shared by all texts in a row that use it.
    QFont lastFont;
};

}  // namespace

class PictureRecorder::Device : public QPaintDevice {
public:
    explicit Device(QSize size) : Size(size) {}

    QPaintEngine* paintEngine() const override { return &Engine; }

    const QSize Size;
    mutable RecordingEngine Engine;

protected:
    int metric(PaintDeviceMetric which) const override {
        switch (which) {
            case PdmWidth:
                return Size.width();
            case PdmHeight:
                return Size.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            default:
                return 1;
        }
    }
};

PictureRecorder::PictureRecorder(QSize size) : device(std::make_unique<Device>(size)), painter(device.get()) {}

PictureRecorder::~PictureRecorder() = default;

Picture PictureRecorder::Finish() {
    painter.end();
    Picture picture;
    picture.size = device->Size;
    picture.commands = std::make_shared<const Picture::Commands>(std::move(device->Engine.Commands));
    return picture;
}

Picture::Picture(QSize size, const std::function<void(QPainter&)>& draw) {
    PictureRecorder recorder(size);
    draw(recorder.Painter());
    *this = recorder.Finish();
}

void Picture::Draw(QPainter& painter, const QRectF& target) const {
    if (IsNull() || size.isEmpty() || target.isEmpty()) return;
    painter.save();
    painter.setClipRect(target, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    {
        Replay replay(painter);
        for (const auto& command : *commands) command(replay);
    }
    painter.restore();
}

void Picture::DrawFitted(QPainter& painter, const QRectF& bounds) const {
    QRectF target({}, QSizeF(size).scaled(bounds.size(), Qt::KeepAspectRatio));
    target.moveCenter(bounds.center());
    Draw(painter, target);
}

}  // namespace platform
