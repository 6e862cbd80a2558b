#pragma once

#include <span>

#include <QPageLayout>

#include "platform/canvas/Picture.h"

class QPagedPaintDevice;

namespace platform {

/// Draws each picture onto a page of its own, as large as fits. False if the device refuses.
bool DrawPages(QPagedPaintDevice& device, std::span<const Picture> pages);

QPageLayout BorderlessA4();

/// Writes the pages as vectors and searchable text. If that fails it throws, and an older file stays whole.
void WritePdf(const QString& path, const QString& title, std::span<const Picture> pages,
              const QPageLayout& layout = BorderlessA4());

}  // namespace platform
