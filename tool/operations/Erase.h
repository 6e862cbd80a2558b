#pragma once

#include "tool/operations/Session.h"

namespace quova {

struct EraseResult {
    /// The tool has said that it erased the pages.
    bool Confirmed = false;
    /// False if pages that had to be erased along with them could not be written back.
    bool OthersKept = true;
};

/// Erases the sector that holds these pages, and writes its other pages back.
EraseResult EraseSectorPages(ToolLink& link, PageRange pages, int tries);
/// In the way of the tool's model.
EraseResult ErasePage(Session& session, int page, int tries);
/// False too for a page that cannot be read.
bool PageIsBlank(ToolLink& link, int page);

}  // namespace quova
