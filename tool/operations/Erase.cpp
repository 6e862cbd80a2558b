#include "tool/operations/Erase.h"

namespace quova {
namespace {

std::optional<QByteArrayList> ReadSector(ToolLink& link, int firstPage) {
    QByteArrayList copy;
    for (int index = 0; index < SectorPageCount; ++index) {
        const auto content = link.ReadPage(firstPage + index, 1);
        if (!content) return std::nullopt;
        copy << *content;
    }
    return copy;
}

bool WriteBack(ToolLink& link, int firstPage, const QByteArrayList& copy, PageRange except) {
    bool written = true;
    for (int index = 0; index < SectorPageCount; ++index) {
        const int page = firstPage + index;
        if (except.Contains(page) || link.WritePage(page, copy[index], UsualTries)) continue;
        written = false;
        // Configuration, calibration and setup are worth a try each, whatever became of the page before.
        if (page > SetupPage) break;
    }
    return written;
}

}  // namespace

EraseResult EraseSectorPages(ToolLink& link, PageRange pages, int tries) {
    const int sector = pages.First / SectorPageCount;
    const int firstPage = sector * SectorPageCount;
    const auto copy = Try(tries, [&] { return ReadSector(link, firstPage); });
    if (!copy) return {};

    // From here on the copy may be the only one: an erase whose reply was lost has still happened. So the sector is
    // never read again, and always written back, which does no harm to pages that were not erased.
    EraseResult result;
    Try(tries, [&] {
        result.Confirmed = link.EraseSector(sector);
        result.OthersKept = WriteBack(link, firstPage, *copy, pages);
        return result.Confirmed && result.OthersKept;
    });
    return result;
}

EraseResult ErasePage(Session& session, int page, int tries) {
    if (session.Tool.ErasesSectors()) return EraseSectorPages(session.Link, {page, page}, tries);
    return {session.Link.ErasePage(page, tries)};
}

bool PageIsBlank(ToolLink& link, int page) {
    const auto content = link.ReadPage(page, UsualTries);
    return content && IsErased(*content);
}

}  // namespace quova
