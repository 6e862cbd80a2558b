#include "platform/canvas/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/text/TextFile.h"

namespace platform {
namespace {

Picture ReadBitmap(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return {image.size(), [&](QPainter& painter) { painter.drawImage(QRect({}, image.size()), image); }};
}

}  // namespace

Picture LoadPicture(const QString& path) {
    if (path.isEmpty()) return {};
    try {
        return ReadBitmap(ReadFile(path, 64 << 20));
    } catch (const Error&) {
        return {};
    }
}

}  // namespace platform
