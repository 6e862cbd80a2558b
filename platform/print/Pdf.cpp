#include "platform/print/Pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

#include "platform/canvas/Paper.h"
#include "platform/text/TextFile.h"

namespace platform {

bool DrawPages(QPagedPaintDevice& device, std::span<const Picture> pages) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (const Picture& page : pages) {
        if (&page != pages.data() && !device.newPage()) return false;
        page.DrawFitted(painter, QRect(0, 0, device.width(), device.height()));
    }
    return painter.end();
}

QPageLayout BorderlessA4() {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, {}};
}

void WritePdf(const QString& path, const QString& title, std::span<const Picture> pages, const QPageLayout& layout) {
    // QPdfWriter ignores failed writes, so it is given memory and the file is written in one checked step.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Paper().DotsPerInch);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    if (!DrawPages(writer, pages)) {
        throw WriteError(path, QCoreApplication::translate("platform", "The pages could not be drawn"));
    }
    WriteFile(path, buffer.data());
}

}  // namespace platform
