#include "tool/memory/CalPages.h"

#include <algorithm>

#include "tool/memory/MemoryMap.h"

namespace quova {
namespace {

constexpr qsizetype CalSize = CalPages.Count() * ToolPageSize;

}  // namespace

QByteArray EncodeCalPages(const QByteArray& table) {
    const qsizetype size = std::min((table.size() / ToolPageSize + 1) * ToolPageSize, CalSize);
    return ('\0' + table).leftJustified(size, ErasedByte, true);
}

std::optional<QByteArray> DecodeCalPages(const QByteArray& pages) {
    // Two erased bytes end the table. After the last page, one is all there can be.
    const QByteArray bytes = pages.size() == CalSize ? pages + ErasedByte : pages;
    const qsizetype end = bytes.indexOf("\xFF\xFF", 1);
    if (end < 0) return std::nullopt;
    return bytes.sliced(1, end - 1);
}

}  // namespace quova
