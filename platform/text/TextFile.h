#pragma once

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include "platform/text/Error.h"

// Everything here throws an Error that names the file and the reason.
namespace platform {

Error ReadError(const QString& path, const QString& reason);
Error WriteError(const QString& path, const QString& reason);

/// Reads a file that is small enough to hold at once; a larger one is refused.
QByteArray ReadFile(const QString& path, qint64 maxSize = 256 << 20);

/// Lines end with CR LF or LF; the last one need not end at all.
QStringList SplitLines(const QString& text);
QStringList ReadLines(const QString& path);

/// A file that is written under a temporary name. Until Commit succeeds, an older file of its name stays whole.
class SafeFile {
public:
    explicit SafeFile(const QString& path);

    void Write(QByteArrayView bytes);
    /// For writers that want a device, such as those of pictures.
    QIODevice& Device() { return file; }
    void Commit();

private:
    QSaveFile file;
};

void WriteFile(const QString& path, QByteArrayView bytes);
/// Ends every line with CR LF.
void WriteLines(const QString& path, const QStringList& lines);

}  // namespace platform
