#include "tool/window/FileChooser.h"

#include <QFileInfo>

namespace quova {

std::optional<QString> FileChooser::Ask(decltype(platform::AskOpenFile)& dialog, platform::FileRequest request) {
    if (request.Folder.isEmpty()) request.Folder = folder;
    const auto choice = dialog(&window, request);
    if (!choice) return std::nullopt;
    folder = QFileInfo(choice->Path).absolutePath();
    return choice->Path;
}

}  // namespace quova
