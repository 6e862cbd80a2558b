#include "tool/operations/SaveMemory.h"

#include "platform/text/TextFile.h"
#include "tool/memory/MemoryMap.h"

namespace quova {

bool SaveMemory(ToolLink& link, const QString& path, const std::function<void(int page)>& beforeEachPage) {
    platform::SafeFile file(path);
    int page = 0;
    for (; page < ToolPageCount; ++page) {
        beforeEachPage(page);
        const auto content = link.ReadPage(page, 1);
        if (!content) break;
        file.Write(*content);
    }
    file.Commit();
    return page == ToolPageCount;
}

}  // namespace quova
