#include "graph/store/LineReader.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "graph/store/DataFileFormat.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

/// Also the longest line: a file with longer ones is no text.
constexpr qsizetype BlockSize = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Whether a CR in `text` is neither the end of it nor followed by LF. Rare, and so looked for once per block.
bool HasLoneCarriageReturn(std::string_view text) {
    // In chunks of a fixed size and without branches, which the compiler turns into vector instructions.
    constexpr size_t Chunk = 64;
    const char* const bytes = text.data();
    size_t at = 0;
    for (; at + Chunk < text.size(); at += Chunk) {
        unsigned char lone = 0;
        for (size_t i = 0; i < Chunk; ++i) {
            lone |= static_cast<unsigned char>((bytes[at + i] == '\r') & (bytes[at + i + 1] != '\n'));
        }
        if (lone != 0) return true;
    }
    for (; at + 1 < text.size(); ++at) {
        if (bytes[at] == '\r' && bytes[at + 1] != '\n') return true;
    }
    return false;
}

}  // namespace

LineReader::LineReader(const QString& path, platform::Progress progress)
    : file(path), progress(std::move(progress)), buffer(BlockSize, Qt::Uninitialized) {
    if (!file.open(QIODevice::ReadOnly)) throw platform::ReadError(path, file.errorString());
    ReadBlock();
    if (pending.starts_with(ByteOrderMark)) pending.remove_prefix(ByteOrderMark.size());
}

std::optional<std::string_view> LineReader::Next() {
    // Nearly every file ends its lines with CR LF or LF alone.
    if (!loneCarriageReturns) {
        size_t end = pending.find('\n');
        while (end == std::string_view::npos && !loneCarriageReturns && ReadBlock()) end = pending.find('\n');
        if (!loneCarriageReturns) {
            if (pending.empty()) return std::nullopt;
            std::string_view line = pending.substr(0, end);
            pending.remove_prefix(std::min(line.size() + 1, pending.size()));
            if (line.ends_with('\r')) line.remove_suffix(1);
            return line;
        }
    }
    // One that ends them with a CR alone too.
    auto end = FindLineEnd(false);
    while (!end && ReadBlock()) end = FindLineEnd(false);
    if (pending.empty()) return std::nullopt;

    if (!end) end = FindLineEnd(true);
    const std::string_view line = pending.substr(0, end->Position);
    pending.remove_prefix(end->Position + end->Length);
    return line;
}

std::optional<LineReader::LineEnd> LineReader::FindLineEnd(bool endOfFile) const {
    const size_t lf = pending.find('\n');
    const size_t cr = pending.substr(0, lf).find('\r');
    if (cr == std::string_view::npos) {
        if (lf != std::string_view::npos) return LineEnd{lf, 1};
        return endOfFile ? std::optional(LineEnd{pending.size(), 0}) : std::nullopt;
    }
    // A run of CRs, with the LF after it, is one line break.
    size_t after = cr;
    while (after < pending.size() && pending[after] == '\r') ++after;
    if (after < pending.size()) return LineEnd{cr, after - cr + (pending[after] == '\n' ? 1 : 0)};
    return endOfFile ? std::optional(LineEnd{cr, after - cr}) : std::nullopt;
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
    loneCarriageReturns = HasLoneCarriageReturn(pending);
    bytesRead += added;
    // The first block is read before the user has been asked anything.
    if (progress && Position() > 0) {
        progress(static_cast<double>(Position()) / static_cast<double>(std::max(Size(), bytesRead)));
    }
    return added > 0;
}

}  // namespace graph
