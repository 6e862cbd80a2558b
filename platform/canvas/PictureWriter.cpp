#include "platform/canvas/PictureWriter.h"

#include <QImageWriter>
#include <QtEndian>

#include "platform/text/TextFile.h"

namespace platform {
namespace {

/// Everything in a metafile is made of 32-bit words, least significant byte first.
void Append(QByteArray& bytes, std::initializer_list<int> words) {
    for (const int word : words) {
        const auto stored = qToLittleEndian<qint32>(word);
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
}

/// 24 bits to a pixel, from the bottom row up. Rows are padded to whole words.
QByteArray BitmapRows(const QImage& image) {
    const QImage converted = image.convertToFormat(QImage::Format_BGR888);
    const qsizetype used = qsizetype{3} * image.width();
    QByteArray rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        rows.append(reinterpret_cast<const char*>(converted.constScanLine(y)), used);
        rows.append((4 - used % 4) % 4, '\0');
    }
    return rows;
}

/// A header, one record that copies the pixels, and the end record.
QByteArray MetafileOf(const QImage& image) {
    enum RecordType { Header = 1, EndOfFile = 14, StretchDiBits = 81 };
    constexpr int HeaderSize = 108;
    constexpr int CopySize = 80;
    constexpr int BitmapInfoSize = 40;
    constexpr int EndSize = 20;
    constexpr int Signature = 0x464D4520;
    constexpr int Version = 0x10000;
    constexpr int SourceCopy = 0x00CC0020;
    // The reference device is a screen of 20 inches a side.
    constexpr int ScreenMm = 508;
    const int screenPixels = qRound(20 * 96 * image.devicePixelRatio());
    const auto hundredthsMm = [&](int pixels) { return qRound(100.0 * ScreenMm * pixels / screenPixels); };

    const int width = image.width();
    const int height = image.height();
    const QByteArray rows = BitmapRows(image);
    const auto rowsSize = static_cast<int>(rows.size());
    const int copyRecordSize = CopySize + BitmapInfoSize + rowsSize;

    QByteArray bytes;
    Append(bytes, {Header, HeaderSize, 0, 0, width - 1, height - 1});
    Append(bytes, {0, 0, hundredthsMm(width), hundredthsMm(height)});
    // Three records and one handle; no description and no palette.
    Append(bytes, {Signature, Version, HeaderSize + copyRecordSize + EndSize, 3, 1, 0, 0, 0});
    Append(bytes, {screenPixels, screenPixels, ScreenMm, ScreenMm, 0, 0, 0, ScreenMm * 1000, ScreenMm * 1000});

    Append(bytes, {StretchDiBits, copyRecordSize, 0, 0, width - 1, height - 1});
    // Target corner and source rectangle; where the bitmap's header and rows are; the target's size.
    Append(bytes, {0, 0, 0, 0, width, height});
    Append(bytes, {CopySize, BitmapInfoSize, CopySize + BitmapInfoSize, rowsSize});
    Append(bytes, {0, SourceCopy, width, height});
    // One plane of 24 bits, not compressed.
    Append(bytes, {BitmapInfoSize, width, height, 1 | 24 << 16, 0, rowsSize, 0, 0, 0, 0});
    bytes += rows;

    Append(bytes, {EndOfFile, EndSize, 0, 16, EndSize});
    return bytes;
}

}  // namespace

void WritePicture(const QString& path, const QImage& image, PictureFormat format, int quality) {
    if (format == PictureFormat::Metafile) return WriteFile(path, MetafileOf(image));
    SafeFile file(path);
    QImageWriter writer(&file.Device(), format == PictureFormat::Bitmap ? "bmp" : "jpg");
    writer.setQuality(quality);
    if (!writer.write(image)) throw WriteError(path, writer.errorString());
    file.Commit();
}

}  // namespace platform
