#include "platform/canvas/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/canvas/MetafilePlayer.h"
#include "platform/text/TextFile.h"

namespace platform {
namespace {

Picture ReadBitmap(QByteArrayView bytes) {
    QBuffer buffer;
    buffer.setData(bytes.toByteArray());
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
        const QByteArray bytes = ReadFile(path, 64 << 20);
        for (const auto read : {ReadBitmap, PlayEmf, PlayWmf}) {
            if (Picture picture = read(bytes); !picture.IsNull()) return picture;
        }
        return {};
    } catch (const Error&) {
        return {};
    }
}

}  // namespace platform
