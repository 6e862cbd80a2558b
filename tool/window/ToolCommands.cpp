#include "tool/window/ToolCommands.h"

#include "platform/text/Error.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/Messages.h"
#include "tool/operations/Calibrate.h"
#include "tool/operations/Connect.h"
#include "tool/operations/Directory.h"
#include "tool/operations/Download.h"
#include "tool/operations/Program.h"
#include "tool/operations/Samples.h"
#include "tool/operations/SaveMemory.h"
#include "tool/window/Version.h"
#include "ui_MainForm.h"

namespace quova {

ToolCommands::ToolCommands(QWidget& window, Ui::MainForm& ui, Session& session, FileChooser& files)
    : window(window), ui(ui), session(session), files(files), setupTab(ui) {}

void ToolCommands::ButtonConnectClick() {
    session.Operator.ShowStatus("Connecting...");
    // A port that cannot be opened must not leave the last tool's identity on show.
    for (QLineEdit* edit : {ui.EditDeviceID, ui.EditModelID, ui.EditFirmware}) edit->setText("None");
    OpenPort(session, ui.SpinEditCom->value());
    const bool answered = IdentifyTool(session);
    ShowIdentity();
    if (!answered) throw platform::Error("No response from tool");

    ShowConfiguration(ReadConfigPage(session));
    if (ui.CheckBoxQuickConnect->isChecked()) return;
    ShowSetupOfTool();
    ListJobs(session);
    ListBursts(session);
}

void ToolCommands::ShowIdentity() {
    const Identity& tool = session.Tool;
    if (session.Connected) {
        ui.EditDeviceID->setText(QString::number(tool.DeviceId));
        ui.EditModelID->setText(QString::number(tool.ModelNumber));
    }
    ui.EditFirmware->setText(platform::DateText(tool.FirmwareDay, session.Locale));
    setupTab.ApplyLimits(tool);
}

void ToolCommands::ShowConfiguration(const ConfigFields& fields) {
    ui.EditNewSN->setText(fields.SerialNumber);
    ui.EditBurstGain->setText(fields.BurstGain);
    ui.EditBurstOffset->setText(fields.BurstOffset);
    ui.SpinEditGain->setValue(fields.PressureGain);
    ui.EditSerial->setText(fields.SerialNumber);
    window.setWindowTitle(ProgramCaption() + "  (SN: " + fields.SerialNumber + ")");
}

void ToolCommands::ButtonDownloadClick() {
    Download(session, RecordingKind::Job, ui.StringGridJobs->currentIndex().row() + 1);
}

void ToolCommands::ButtonBurstDownloadClick() {
    Download(session, RecordingKind::Burst, ui.StringGridJobB->currentIndex().row() + 1);
}

void ToolCommands::ButtonEraseJobsClick() {
    if (AskYesNo("All jobs and bursts will be deleted, continue?")) EraseJobs(session);
}

bool ToolCommands::AskYesNo(const QString& question) {
    // Every question here guards what cannot be undone, so a hasty Enter answers the second button.
    return platform::AskChoice(&window, question, "Yes", question.endsWith(u'?') ? "No" : "Cancel",
                               platform::EnterPresses::Second);
}

void ToolCommands::ButtonProgramClick() {
    SaveSetupPage(session, setupTab.Collect(), ui.SpinEditGain->value());
    ButtonReadProgramClick();
}

void ToolCommands::ButtonReadProgramClick() {
    setupTab.Show({.Trigger = -1, .Level = 0, .WindowLength = 0, .BurstLength = -1, .LevelTimeout = 0, .Steps = {}});
    ShowSetupOfTool();
}

void ToolCommands::ShowSetupOfTool() {
    ui.StringGridProgramCollar->ShowSteps({});
    if (const auto setup = ReadSetupPage(session)) setupTab.Show(*setup);
}

void ToolCommands::ButtonGetSampleClick() {
    const QString noCals = "No Cals";
    const auto text = [&](double value) { return platform::FormatFixed(value, 14, 2, session.Locale); };
    const Units units = session.Operator.Settings().ChosenUnits;
    const auto calibration = ReadCalFromTool(session);

    const LiveSample sample = GetSample(session, calibration);
    ui.EditPress1->setText(QString::number(sample.RawPressure));
    ui.EditTemp1->setText(QString::number(sample.RawTemperature));
    ui.EditPressReal->setText(sample.Values ? text(units.Pressure().Convert(sample.Values->Pressure)) : noCals);
    ui.EditTempReal->setText(sample.Values ? text(units.Temperature().Convert(sample.Values->Temperature)) : noCals);

    const LiveBurstSample burst = GetBurstSample(session, sample.RawTemperature, calibration);
    ui.EditPressB->setText(QString::number(burst.Raw));
    ui.EditPressBSlow->setText(burst.Values ? text(burst.Values->RawPressure) : QString());
    ui.EditPressBReal->setText(burst.Values ? text(units.Pressure().Convert(burst.Values->Pressure)) : noCals);
}

void ToolCommands::ButtonSaveConfigClick() {
    session.Operator.ShowStatus("Saving ID");
    const ConfigFields fields = WithDefaults(
        {ui.EditNewSN->text(), ui.EditBurstGain->text(), ui.EditBurstOffset->text(), ui.SpinEditGain->value()},
        session.Tool);
    // What is to be stored stays in sight, also when storing it fails.
    ui.EditNewSN->setText(fields.SerialNumber);
    ui.EditBurstGain->setText(fields.BurstGain);
    ui.EditBurstOffset->setText(fields.BurstOffset);
    SaveConfigPage(session, fields);
    ShowConfiguration(ReadConfigPage(session));
}

void ToolCommands::ButtonSaveCalClick() {
    const auto path = files.Open({"Calibration File (*.dat)|*.dat|any files (*.*)|*.*", "dat", "QuovaTool"});
    if (!path) return;
    session.Operator.ShowStatus("Saving Cal");
    ui.RichEdit1->appendPlainText("Saving " + *path + " to tool");
    const bool saved = SaveCal(session, *path, [this] {
        ui.RichEdit1->moveCursor(QTextCursor::End);
        ui.RichEdit1->insertPlainText(" .");
    });
    ui.RichEdit1->appendPlainText(saved ? "Cals saved" : "Cals not saved");
}

void ToolCommands::ButtonGetCalClick() {
    const auto path = files.Save({"Calibration Files (*.dat)|*.dat|any files (*.*)|*.*", "dat", ui.EditSerial->text()});
    if (!path) return;
    GetCal(session, *path);
    session.Operator.ShowMessageText("Cal file saved.");
}

void ToolCommands::ButtonReadPageClick() {
    ui.RichEdit1->clear();
    const auto page = session.Link.ReadPage(ui.SpinEditPage->value(), 1);
    ui.RichEdit1->setPlainText(page ? QString::fromLatin1(page->toHex().toUpper()) : "Read failed");
}

void ToolCommands::ButtonSaveDataClick() {
    if (session.Link.ReadPage(ConfigPage, 1)) {
        const auto path =
            files.Save({"Save files (*.bin)|*.bin|any files (*.*)|*.*", "bin", "SaveFile.bin", session.ProgramDir});
        const auto showPage = [this](int page) { ui.RichEdit1->setPlainText("Block : " + QString::number(page)); };
        if (!path || SaveMemory(session.Link, *path, showPage)) {
            ui.RichEdit1->clear();
            return;
        }
    }
    platform::ShowPlainMessage(&window, "Communications error - is battery good?");
}

}  // namespace quova
