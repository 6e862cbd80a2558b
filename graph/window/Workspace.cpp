#include "graph/window/Workspace.h"

#include <QDir>

#include "graph/report/ReportSettings.h"
#include "platform/widgets/Messages.h"

namespace graph {
namespace {

/// The readers split at the list separator, so it must not be part of a number.
platform::Locale ForReading(platform::Locale locale) {
    if (locale.ListSeparator == locale.DecimalSeparator) locale.ListSeparator = ' ';
    return locale;
}

}  // namespace

Workspace::Workspace(QWidget& window, platform::Locale locale)
    : Window(window), Locale(ForReading(std::move(locale))), ProgramDir(QDir::currentPath()) {}

void Workspace::Run(const std::function<void()>& command) {
    if (platform::RunGuarded(&Window, command)) {
        Repaint(Change::Marks);
    } else {
        RefreshGraphs();
    }
}

void Workspace::RefreshGraphs() {
    Store.RefreshRanges();
    Repaint(Change::Curves);
}

void Workspace::ShowMessageBox(const QString& message) {
    platform::ShowMessageBox(&Window, message);
}

bool Workspace::AskChoice(const QString& message, const QString& firstCaption, const QString& secondCaption) {
    return platform::AskChoice(&Window, message, firstCaption, secondCaption);
}

std::optional<QString> Workspace::InputString(const QString& prompt) {
    const auto reply = platform::InputString(&Window, prompt);
    return reply == "FALSE" ? std::nullopt : reply;
}

std::optional<platform::FileChoice> Workspace::AskOpenFile(platform::FileRequest request) {
    if (request.Folder.isEmpty()) request.Folder = initialDirectory;
    return platform::AskOpenFile(&Window, request);
}

std::optional<platform::FileChoice> Workspace::AskSaveFile(platform::FileRequest request) {
    if (request.Folder.isEmpty()) request.Folder = initialDirectory;
    return platform::AskSaveFile(&Window, request);
}

void Workspace::RememberFolder(const QString& folder) {
    // Drive A: is removable, and would be gone the next time.
    if (!folder.isEmpty() && !folder.startsWith(u'a', Qt::CaseInsensitive)) initialDirectory = folder;
}

void Workspace::RememberFolderOf(const QString& filePath) {
    RememberFolder(QFileInfo(filePath).absolutePath());
}

platform::Printer& Workspace::Printer() {
    if (!printer) printer.emplace();
    return *printer;
}

void Workspace::LoadSettings() {
    const platform::IniFile file = OpenSettingsFile();
    Layout = ReadWindowLayout(file);
    Prefs = ReadPreferences(file);
    ReadReportSettings(file, Report);
    initialDirectory = QDir(ProgramDir).filePath("Data");
    RememberFolder(file.ReadString(MiscSection, "InitialDirectory"));
}

void Workspace::SaveSettings() {
    emit SavingSettings();
    platform::IniFile file = OpenSettingsFile();
    WriteWindowLayout(file, Layout);
    WritePreferences(file, Prefs);
    file.WriteString(MiscSection, "InitialDirectory", initialDirectory);
    WriteReportSettings(file, Report);
    file.Save();
}

BusyScope::BusyScope(Workspace& workspace, const QString& status) : workspace(workspace), hasStatus(!status.isEmpty()) {
    if (hasStatus) workspace.SetStatus(status);
}

BusyScope::~BusyScope() {
    emit workspace.ProgressEnded();
    if (hasStatus) workspace.SetStatus({});
}

platform::Progress BusyScope::Progress() const {
    return [&target = workspace](double fraction) { emit target.Progressed(fraction); };
}

}  // namespace graph
