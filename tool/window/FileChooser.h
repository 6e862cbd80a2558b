#pragma once

#include <optional>

#include "platform/widgets/FileDialogs.h"

namespace quova {

/// File dialogs that open in the folder of the file chosen last, unless the request names a folder.
class FileChooser {
public:
    explicit FileChooser(QWidget& window) : window(window) {}

    std::optional<QString> Open(platform::FileRequest request) {
        return Ask(platform::AskOpenFile, std::move(request));
    }
    std::optional<QString> Save(platform::FileRequest request) {
        return Ask(platform::AskSaveFile, std::move(request));
    }

private:
    std::optional<QString> Ask(decltype(platform::AskOpenFile)& dialog, platform::FileRequest request);

    QWidget& window;
    QString folder;
};

}  // namespace quova
