#pragma once

#include <chrono>
#include <memory>

#include <QMainWindow>

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

struct Startup {
    platform::Locale Locale = platform::Locale::System();
    /// The path of a data file, which may have been split at its blanks.
    QStringList Arguments = {};
    std::chrono::milliseconds SplashTime{2000};
    /// From the start of the event loop to the opening of the data file.
    std::chrono::milliseconds OpenDelay{1000};
};

/// Graph's main window. It owns the workspace and wires the panes and commands to it.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(const Startup& startup);
    ~TForm1() override;

    Workspace& State() { return workspace; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Commands;

    void ApplyLayout();
    void StoreLayout();
    void TimerDelayTimer(const QString& startupFileName);

    Workspace workspace;
    std::unique_ptr<MainControls> ui;
    std::unique_ptr<Commands> commands;
    bool shownBefore = false;
};

}  // namespace graph
