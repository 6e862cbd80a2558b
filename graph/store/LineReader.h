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

    /// Without its CR LF, LF or CR, and valid until the next call. Nothing at the end of the file.
    std::optional<std::string_view> Next();
    void Skip(int lines);

    /// The number of bytes that the lines so far take up.
    qint64 Position() const { return bytesRead - static_cast<qint64>(pending.size()); }
    qint64 Size() const { return file.size(); }

private:
    struct LineEnd {
        size_t Position;
        /// Of the line break.
        size_t Length;
    };

    /// Where the first pending line ends: at LF, CR LF or a CR alone. Nothing while it may go on after them, unless
    /// they end the file.
    std::optional<LineEnd> FindLineEnd(bool endOfFile) const;
    bool ReadBlock();

    QFile file;
    platform::Progress progress;
    QByteArray buffer;
    std::string_view pending;
    qint64 bytesRead = 0;
    bool loneCarriageReturns = false;
};

}  // namespace graph
