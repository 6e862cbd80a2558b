#pragma once

#include "platform/canvas/Picture.h"

namespace platform {

/// Loads a bitmap (jpg, bmp) or a metafile (emf, wmf), told apart by their contents. The picture is null if the
/// file cannot be read, is damaged or holds something that cannot be drawn.
Picture LoadPicture(const QString& path);

}  // namespace platform
