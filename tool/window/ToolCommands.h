#pragma once

#include "tool/operations/Session.h"
#include "tool/window/FileChooser.h"
#include "tool/window/SetupTab.h"

namespace quova {

/// The buttons that talk to the tool. Each collects its choices, calls an operation and shows the result. The main
/// window runs them one at a time and shows what they throw.
class ToolCommands {
public:
    ToolCommands(QWidget& window, Ui::MainForm& ui, Session& session, FileChooser& files);

    void ButtonConnectClick();
    void ButtonDownloadClick();
    void ButtonBurstDownloadClick();
    void ButtonEraseJobsClick();

    void ButtonProgramClick();
    void ButtonReadProgramClick();

    void ButtonGetSampleClick();

    void ButtonSaveConfigClick();
    void ButtonSaveCalClick();
    void ButtonGetCalClick();
    void ButtonReadPageClick();
    void ButtonSaveDataClick();

    void ShowPressureUnit(const Unit& unit, bool samePressure) { setupTab.ShowPressureUnit(unit, samePressure); }

private:
    void ShowIdentity();
    void ShowConfiguration(const ConfigFields& fields);
    void ShowSetupOfTool();
    bool AskYesNo(const QString& question);

    QWidget& window;
    Ui::MainForm& ui;
    Session& session;
    FileChooser& files;
    SetupTab setupTab;
};

}  // namespace quova
