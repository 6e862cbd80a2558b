#pragma once

#include <memory>

#include <QMainWindow>

#include "tool/operations/Session.h"
#include "tool/window/FileChooser.h"
#include "tool/window/ToolCommands.h"

class QLabel;

namespace platform {
class Gauge;
}

namespace quova {

/// Quova's window. Its start-up folder is the folder that is current when it is made.
class TForm1 : public QMainWindow, private User {
    Q_OBJECT

public:
    explicit TForm1(const Timing& timing = {}, const platform::Locale& locale = platform::Locale::System());
    ~TForm1() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// A command that changes the tool is never broken off.
    enum class Activity { Idle, Reading, Writing };
    using Command = void (ToolCommands::*)();

    void BuildStatusBar();
    void ConnectButtons();
    void ShowSettings(const ToolSettings& settings);
    /// `samePressure`: see SetupTab::ShowPressureUnit.
    void UnitsChanged(bool samePressure);
    void Run(Command command, Activity kind);
    void EnableToolControls();
    void ButtonGraphClick();

    ToolSettings Settings() const override;
    std::optional<QString> AskDataFile(const QString& proposedName) override;
    double AskStartDateTime(double preset) override;
    void ShowMessageText(const QString& text) override;
    void ShowStatus(const QString& text) override;
    void ShowProgress(double fraction) override;
    void HideProgressGauge() override;
    void ShowDirectory(RecordingKind kind, const std::vector<TJobEntry>& entries) override;

    std::unique_ptr<Ui::MainForm> ui;
    Timing::Duration graphPause;
    Session session;
    FileChooser files;
    ToolCommands commands;
    QLabel* status = nullptr;
    platform::Gauge* gauge = nullptr;
    Activity activity = Activity::Idle;
    bool closeWhenIdle = false;
};

}  // namespace quova
