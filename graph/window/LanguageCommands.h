#pragma once

#include <array>
#include <memory>

#include <QTranslator>

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// The Language menu. Constructing it switches to the language of the preferences.
class LanguageCommands : public QObject {
public:
    /// `beforeSwitch` runs when the user's choice is about to take effect.
    LanguageCommands(Workspace& workspace, MainControls& ui, std::function<void()> beforeSwitch);

private:
    void Choose(int language);
    /// Does nothing if the language's module is missing.
    void SwitchLanguage(const std::function<void()>& prepare);
    void Install(std::unique_ptr<QTranslator> newModule, const char* qtLanguage);

    Workspace& workspace;
    std::array<QAction*, 3> items;
    std::function<void()> beforeSwitch;
    int checkedLanguage = English;
    std::unique_ptr<QTranslator> module;
    /// For Qt's own dialogs.
    QTranslator qtModule;
};

}  // namespace graph
