#include "graph/store/LineReader.h"

#include <algorithm>
#include <cstring>

#include "graph/store/DataFileFormat.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

/// Also the longest line: a file with longer ones is no text.
constexpr qsizetype BlockSize = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(const QString& path, platform::Progress progress)
    : file(path), progress(std::move(progress)), buffer(BlockSize, Qt::Uninitialized) {
    if (!file.open(QIODevice::ReadOnly)) throw platform::ReadError(path, file.errorString());
    ReadBlock();
    if (pending.starts_with(ByteOrderMark)) pending.remove_prefix(ByteOrderMark.size());
}

std::optional<std::string_view> LineReader::Next() {
    size_t end = pending.find('\n');
    while (end == std::string_view::npos && ReadBlock()) end = pending.find('\n');
    if (pending.empty()) return std::nullopt;

    std::string_view line = pending.substr(0, end);
    pending.remove_prefix(std::min(line.size() + 1, pending.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

void LineReader::Skip(int lines) {
    while (lines > 0 && Next()) --lines;
}

bool LineReader::ReadBlock() {
    const auto kept = std::ssize(pending);
    if (kept == BlockSize) throw InvalidFileError();
    if (kept > 0) std::memmove(buffer.data(), pending.data(), pending.size());
    const qint64 added = file.read(buffer.data() + kept, BlockSize - kept);
    if (added < 0) throw platform::ReadError(file.fileName(), file.errorString());
    pending = {buffer.constData(), static_cast<size_t>(kept + added)};
    bytesRead += added;
    // The first block is read before the user has been asked anything.
    if (progress && Position() > 0) {
        progress(static_cast<double>(Position()) / static_cast<double>(std::max(Size(), bytesRead)));
    }
    return added > 0;
}

}  // namespace graph
