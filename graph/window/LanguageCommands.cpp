#include "graph/window/LanguageCommands.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QLibraryInfo>

#include "common/LabelResGraph.h"
#include "platform/text/Error.h"
#include "platform/text/Paths.h"
#include "ui_MainWindow.h"

namespace graph {
namespace {

constexpr struct {
    const char* File;
    const char* QtLanguage;
} Modules[] = {{LanguageFileEnglish, "en"}, {LanguageFileSpanish, "es"}, {LanguageFileGerman, "de"}};

}  // namespace

LanguageCommands::LanguageCommands(Workspace& workspace, MainControls& ui, std::function<void()> beforeSwitch)
    : workspace(workspace),
      items{ui.MenuItemEnglish, ui.MenuItemSpainsh, ui.MenuItemGerman},
      beforeSwitch(std::move(beforeSwitch)) {
    auto* group = new QActionGroup(this);
    for (const int language : {English, Spanish, German}) {
        group->addAction(items[language]);
        connect(items[language], &QAction::triggered, this, [this, language] { Choose(language); });
    }
    if (workspace.Prefs.Language != English) SwitchLanguage([] {});
}

void LanguageCommands::Choose(int language) {
    try {
        if (std::exchange(workspace.Prefs.Language, language) != language) {
            SwitchLanguage([this] {
                beforeSwitch();
                workspace.SaveSettings();
            });
        }
    } catch (const platform::Error&) {
        workspace.ShowMessageBox(LabelResGraph::tr("Error: Could not change language, restart program"));
        workspace.Prefs.Language = English;
        workspace.Window.close();
    }
    items[checkedLanguage]->setChecked(true);
}

void LanguageCommands::SwitchLanguage(const std::function<void()>& prepare) {
    const int language = workspace.Prefs.Language;
    const QString path = platform::ShippedFilePath(workspace.ProgramDir, Modules[language].File);
    if (!QFileInfo::exists(path)) return;

    // The empty delimiter keeps Qt from trying shorter names.
    auto newModule = std::make_unique<QTranslator>();
    if (newModule->load(path, {}, "")) {
        prepare();
        Install(std::move(newModule), Modules[language].QtLanguage);
    }
    checkedLanguage = language;
    items[language]->setChecked(true);
}

void LanguageCommands::Install(std::unique_ptr<QTranslator> newModule, const char* qtLanguage) {
    QString& title = workspace.Store.PrintCurves[0].Title;
    const bool defaultTitle = title == LabelResGraph::tr("Complete Graph");

    QCoreApplication::removeTranslator(&qtModule);
    if (qtModule.load(QString("qtbase_") + qtLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtModule);
    }
    module = std::move(newModule);
    QCoreApplication::installTranslator(module.get());

    if (defaultTitle) title = LabelResGraph::tr("Complete Graph");
    workspace.Window.setWindowTitle(BrandCaption());
}

}  // namespace graph
