#include "platform/text/TextFile.h"

#include <QCoreApplication>

#include "platform/text/Encoding.h"

namespace platform {

Error ReadError(const QString& path, const QString& reason) {
    return Error(QCoreApplication::translate("platform", "Unable to read %1").arg(path) + u'\n' + reason);
}

Error WriteError(const QString& path, const QString& reason) {
    return Error(QCoreApplication::translate("platform", "Unable to write to %1").arg(path) + u'\n' + reason);
}

QByteArray ReadFile(const QString& path, qint64 maxSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw ReadError(path, file.errorString());
    if (file.size() > maxSize) throw ReadError(path, QCoreApplication::translate("platform", "The file is too large"));
    QByteArray bytes = file.read(file.size());
    if (file.error() != QFile::NoError) throw ReadError(path, file.errorString());
    return bytes;
}

QStringList SplitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

QStringList ReadLines(const QString& path) {
    return SplitLines(DecodeText(ReadFile(path, 16 << 20)));
}

SafeFile::SafeFile(const QString& path) : file(path) {
    if (!file.open(QIODevice::WriteOnly)) throw WriteError(path, file.errorString());
}

void SafeFile::Write(QByteArrayView bytes) {
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) throw WriteError(file.fileName(), file.errorString());
}

void SafeFile::Commit() {
    // QSaveFile::commit does not notice when its own last flush fails, as it does on a full disk.
    if (!file.flush() || !file.commit()) throw WriteError(file.fileName(), file.errorString());
}

void WriteFile(const QString& path, QByteArrayView bytes) {
    SafeFile file(path);
    file.Write(bytes);
    file.Commit();
}

void WriteLines(const QString& path, const QStringList& lines) {
    WriteFile(path, EncodeText(lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n"));
}

}  // namespace platform
