#pragma once

#include <functional>
#include <optional>

#include <QAction>
#include <QObject>

#include "graph/report/ReportOptions.h"
#include "graph/store/CurveStore.h"
#include "graph/store/Settings.h"
#include "platform/print/Printer.h"
#include "platform/text/Progress.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Guard.h"

namespace graph {

/// What a click in a graph does.
enum class MouseTool { Point, InfoPoint, ZoomIn };

/// How far a change reaches. Each includes those before it.
enum class Change {
    /// Arrows, info points, the mouse tool: the curves need not be traced again.
    Marks,
    /// The zoom or the preferences.
    View,
    /// Samples, axes, the list of curves, the active curve.
    Curves,
};

/// The state of the main window, which it lends to its panes and commands, and the few services they all need.
class Workspace : public QObject {
    Q_OBJECT

public:
    Workspace(QWidget& window, platform::Locale locale);

    /// The parent of dialogs.
    QWidget& Window;
    const platform::Locale Locale;
    /// The current folder at start-up.
    const QString ProgramDir;

    CurveStore Store;
    Preferences Prefs;
    WindowLayout Layout;
    ReportOptions Report;
    MouseTool Tool = MouseTool::Point;
    /// Deleting points closes the gap in time.
    bool ShiftOnDelete = true;

    /// Runs a command: shows any error, and afterwards brings the marks and the enabled states up to date.
    void Run(const std::function<void()>& command);
    /// Makes a member function the command of a menu item.
    template <typename Commands>
    void Bind(QAction* action, Commands* commands, void (Commands::*command)()) {
        connect(action, &QAction::triggered, this, [=, this] { Run([=] { (commands->*command)(); }); });
    }

    /// Derives the ranges and axes from the curves, and shows the result everywhere.
    void RefreshGraphs();
    void Repaint(Change change) { emit Changed(change); }
    void SetStatus(const QString& text) { emit StatusChanged(text); }

    void ShowMessageBox(const QString& message);
    bool AskChoice(const QString& message, const QString& firstCaption, const QString& secondCaption);
    /// Nothing if the user cancelled.
    std::optional<QString> InputString(const QString& prompt);

    /// The file dialogs start in the remembered folder, unless the request names one.
    std::optional<platform::FileChoice> AskOpenFile(platform::FileRequest request);
    std::optional<platform::FileChoice> AskSaveFile(platform::FileRequest request);
    const QString& InitialDirectory() const { return initialDirectory; }
    void RememberFolder(const QString& folder);
    void RememberFolderOf(const QString& filePath);

    /// Keeps its settings for the whole run. Looking for printers takes time, so it is created on first use.
    platform::Printer& Printer();

    void LoadSettings();
    void SaveSettings();

signals:
    void Changed(graph::Change change);
    void StatusChanged(const QString& text);
    void Progressed(double fraction);
    void ProgressEnded();
    /// The last moment to bring Layout up to date.
    void SavingSettings();

private:
    QString initialDirectory;
    std::optional<platform::Printer> printer;
};

/// A long operation: the hourglass, a status text if there is one, and the gauge once there is progress.
class BusyScope {
public:
    explicit BusyScope(Workspace& workspace, const QString& status = {});
    ~BusyScope();
    Q_DISABLE_COPY_MOVE(BusyScope)

    platform::Progress Progress() const;

private:
    Workspace& workspace;
    bool hasStatus;
    platform::BusyCursor cursor;
};

}  // namespace graph
