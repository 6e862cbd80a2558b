#include "tests/support/Drawing.h"

#include <algorithm>

#include <QPaintEngine>

namespace support {
namespace {

/// A device that keeps the texts and drops all else.
class TextCollector : public QImage, private QPaintEngine {
public:
    TextCollector() : QImage(1, 1, Format_RGB32), QPaintEngine(AllFeatures) {}

    QPaintEngine* paintEngine() const override { return const_cast<TextCollector*>(this); }

    std::vector<Drawing::Text> Texts;

private:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(origin);
        Texts.push_back({item.text().trimmed(), painter()->transform().mapRect(ink)});
    }
};

}  // namespace

Drawing::Drawing(QSize size, const std::function<void(platform::Canvas&)>& draw, double scale)
    : size(size), image(size * scale, QImage::Format_RGB32) {
    const auto drawOn = [&](QPaintDevice& device, double factor) {
        QPainter painter(&device);
        painter.scale(factor, factor);
        platform::Canvas canvas(painter);
        draw(canvas);
    };
    image.fill(Qt::white);
    drawOn(image, scale);
    TextCollector collector;
    drawOn(collector, 1);
    texts = std::move(collector.Texts);
}

QStringList Drawing::Words() const {
    QStringList words;
    for (const Text& text : texts) words << text.Words;
    return words;
}

QRectF Drawing::RectOf(const QString& words) const {
    const auto found = std::ranges::find(texts, words, &Text::Words);
    return found == texts.end() ? QRectF() : found->Rect;
}

QStringList Drawing::Mishaps(QRectF bounds) const {
    if (bounds.isNull()) bounds.setSize(size);
    QStringList mishaps;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        if (!bounds.contains(text->Rect)) mishaps << text->Words + " is outside";
        for (auto earlier = texts.begin(); earlier != text; ++earlier) {
            if (earlier->Rect.intersects(text->Rect)) mishaps << text->Words + " covers " + earlier->Words;
        }
    }
    return mishaps;
}

}  // namespace support
