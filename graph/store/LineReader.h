#pragma once

#include <optional>
#include <string_view>

#include <QFile>

#include "platform/text/Progress.h"

namespace graph {

/// The lines of a file of any size, one block in memory at a time. Throws platform::Error.
class LineReader {
public:
    explicit LineReader(const QString& path, platform::Progress progress = {});

    /// Without its CR LF or LF, and valid until the next call. Nothing at the end of the file.
    std::optional<std::string_view> Next();
    void Skip(int lines);

    /// The number of bytes that the lines so far take up.
    qint64 Position() const { return bytesRead - static_cast<qint64>(pending.size()); }
    qint64 Size() const { return file.size(); }

private:
    bool ReadBlock();

    QFile file;
    platform::Progress progress;
    QByteArray buffer;
    std::string_view pending;
    qint64 bytesRead = 0;
};

}  // namespace graph
