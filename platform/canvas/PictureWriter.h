#pragma once

#include <QImage>

namespace platform {

enum class PictureFormat { Bitmap, Jpeg, Metafile };

/// Writes the pixels as a bmp, a jpg or an enhanced metafile, whatever the path's extension is. If that fails it
/// throws, and an older file stays whole. `quality` is that of a jpg, 0 to 100; -1 is the encoder's default.
void WritePicture(const QString& path, const QImage& image, PictureFormat format, int quality = -1);

}  // namespace platform
