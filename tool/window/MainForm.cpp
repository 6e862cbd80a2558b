#include "tool/window/MainForm.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "platform/widgets/Guard.h"
#include "platform/widgets/Messages.h"
#include "tool/operations/Calibrate.h"
#include "tool/operations/OpenGraph.h"
#include "tool/window/GetDateTimeForm.h"
#include "tool/window/Version.h"
#include "ui_MainForm.h"

namespace quova {
namespace {

constexpr int DirectoryRows = 255;

// The dial of a pressure gauge.
QIcon DialIcon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 5));
    painter.setBrush(Qt::black);
    painter.drawEllipse(4, 4, 56, 56);
    painter.setPen(QPen(Qt::yellow, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(13, 13, 38, 38, -30 * 16, 240 * 16);
    painter.drawLine(30, 36, 40, 24);
    painter.end();
    return picture;
}

std::unique_ptr<Ui::MainForm> BuildControls(QMainWindow& window) {
    auto ui = std::make_unique<Ui::MainForm>();
    ui->setupUi(&window);
    ui->StringGridJobs->SetHeadings({" Jobs", "Approx size"});
    ui->StringGridJobB->SetHeadings({" Bursts", "Approx size"});
    for (platform::StringGrid* grid : {ui->StringGridJobs, ui->StringGridJobB}) {
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->SetRowCount(DirectoryRows);
    }
    for (const Unit& unit : PressureUnits) ui->ComboBoxPUnits->addItem(unit.Name);
    for (const Unit& unit : TemperatureUnits) ui->ComboBoxTUnits->addItem(unit.Name);
    ui->PanelConfig->hide();
    return ui;
}

// Pasted text, or a serial number out of a damaged page, may hold line breaks. The files have one line for it.
QString OneLine(const QLineEdit* edit) {
    return edit->text().replace(u'\r', u' ').replace(u'\n', u' ');
}

}  // namespace

TForm1::TForm1(const Timing& timing, const platform::Locale& locale)
    : ui(BuildControls(*this)),
      graphPause(timing.GraphPause),
      session(*this, QDir::currentPath(), locale, timing),
      files(*this),
      commands(*this, *ui, session, files) {
    setWindowTitle(ProgramCaption());
    setWindowIcon(DialIcon());
    BuildStatusBar();
    ConnectButtons();
    ShowSettings(LoadToolSettings(session.ProgramDir));
    EnableToolControls();
    ui->SpinEditCom->setFocus();
    move(screen()->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::BuildStatusBar() {
    auto* gaugePanel = new QWidget;
    gaugePanel->setFixedSize(100, fontMetrics().height() + 4);
    gauge = new platform::Gauge(gaugePanel);
    gauge->setObjectName("GaugeStatusBar");
    gauge->resize(gaugePanel->size());
    QPalette colors = gauge->palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    gauge->setPalette(colors);
    status = new QLabel;
    status->setObjectName("LabelStatus");
    ui->StatusBar1->addWidget(gaugePanel);
    ui->StatusBar1->addWidget(status, 1);
}

void TForm1::ConnectButtons() {
    const auto bind = [this](QPushButton* button, Command command, Activity kind) {
        connect(button, &QPushButton::clicked, this, [this, command, kind] { Run(command, kind); });
    };
    bind(ui->ButtonConnect, &ToolCommands::ButtonConnectClick, Activity::Reading);
    bind(ui->ButtonDownload, &ToolCommands::ButtonDownloadClick, Activity::Reading);
    bind(ui->ButtonBurstDownload, &ToolCommands::ButtonBurstDownloadClick, Activity::Reading);
    bind(ui->ButtonReadProgram, &ToolCommands::ButtonReadProgramClick, Activity::Reading);
    bind(ui->ButtonGetSample, &ToolCommands::ButtonGetSampleClick, Activity::Reading);
    bind(ui->ButtonGetCal, &ToolCommands::ButtonGetCalClick, Activity::Reading);
    bind(ui->ButtonReadPage, &ToolCommands::ButtonReadPageClick, Activity::Reading);
    bind(ui->ButtonSaveData, &ToolCommands::ButtonSaveDataClick, Activity::Reading);
    bind(ui->ButtonEraseJobs, &ToolCommands::ButtonEraseJobsClick, Activity::Writing);
    bind(ui->ButtonProgram, &ToolCommands::ButtonProgramClick, Activity::Writing);
    bind(ui->ButtonSaveConfig, &ToolCommands::ButtonSaveConfigClick, Activity::Writing);
    bind(ui->ButtonSaveCal, &ToolCommands::ButtonSaveCalClick, Activity::Writing);

    connect(ui->StringGridJobs, &QAbstractItemView::doubleClicked, ui->ButtonDownload, &QPushButton::click);
    connect(ui->StringGridJobB, &QAbstractItemView::doubleClicked, ui->ButtonBurstDownload, &QPushButton::click);
    connect(ui->ButtonGraph, &QPushButton::clicked, this, &TForm1::ButtonGraphClick);
    connect(ui->ButtonClearWindows, &QPushButton::clicked, ui->RichEdit1, &QPlainTextEdit::clear);
    for (QComboBox* units : {ui->ComboBoxPUnits, ui->ComboBoxTUnits}) {
        connect(units, &QComboBox::currentIndexChanged, this, [this] { UnitsChanged(true); });
    }
    new QShortcut(QKeySequence("Ctrl+Alt+Shift+C"), this,
                  [this] { ui->PanelConfig->setVisible(ui->PanelConfig->isHidden()); });
}

void TForm1::ShowSettings(const ToolSettings& settings) {
    ui->SpinEditCom->setValue(settings.ComPort);
    ui->EditClient->setText(settings.Info.Client);
    ui->EditWellInfo->setText(settings.Info.WellInfo);
    ui->EditLocation->setText(settings.Info.Location);
    ui->RadioGroupCounts->SetItemIndex(static_cast<int>(settings.Counts));
    ui->RadioGroupAlgorithm->SetItemIndex(static_cast<int>(settings.Method));
    {
        // The level that the setup starts with is a number, not a pressure of the unit before.
        const QSignalBlocker pressure(ui->ComboBoxPUnits);
        const QSignalBlocker temperature(ui->ComboBoxTUnits);
        ui->ComboBoxPUnits->setCurrentIndex(settings.ChosenUnits.PressureIndex);
        ui->ComboBoxTUnits->setCurrentIndex(settings.ChosenUnits.TemperatureIndex);
    }
    UnitsChanged(false);
}

ToolSettings TForm1::Settings() const {
    return {ui->SpinEditCom->value(),
            ui->CheckBoxQuickConnect->isChecked(),
            {OneLine(ui->EditSerial), OneLine(ui->EditClient), OneLine(ui->EditWellInfo), OneLine(ui->EditLocation)},
            static_cast<CountsMode>(ui->RadioGroupCounts->ItemIndex()),
            {ui->ComboBoxPUnits->currentIndex(), ui->ComboBoxTUnits->currentIndex()},
            static_cast<Algorithm>(ui->RadioGroupAlgorithm->ItemIndex())};
}

void TForm1::UnitsChanged(bool samePressure) {
    const QString pressureUnit = ui->ComboBoxPUnits->currentText();
    commands.ShowPressureUnit(Settings().ChosenUnits.Pressure(), samePressure);
    ui->LabelPUnits1->setText(pressureUnit);
    ui->LabelPUnits2->setText(pressureUnit);
    ui->LabelTUnits1->setText(ui->ComboBoxTUnits->currentText());
    // The last sample was in the units before.
    for (QLineEdit* edit : {ui->EditPressReal, ui->EditTempReal, ui->EditPressBReal}) edit->clear();
}

void TForm1::Run(Command command, Activity kind) {
    // Disabling the pressed button would hand the keyboard to whichever control is still enabled.
    const QPointer<QWidget> focused = focusWidget();
    setFocus();
    activity = kind;
    EnableToolControls();
    platform::RunGuarded(this, [&] {
        const platform::BusyCursor hourglass;
        try {
            (commands.*command)();
        } catch (const Abandoned&) {
            // The window is about to close, and no file has been left half written.
        }
    });
    activity = Activity::Idle;
    ShowStatus({});
    HideProgressGauge();
    EnableToolControls();
    if (focused && focusWidget() == this) focused->setFocus();
    if (closeWhenIdle) close();
}

void TForm1::EnableToolControls() {
    const bool idle = activity == Activity::Idle;
    ui->ButtonConnect->setEnabled(idle);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->ButtonBurstDownload, ui->ButtonReadPage, ui->ButtonDownload, ui->ButtonSaveCal, ui->ButtonGetCal,
             ui->ButtonProgram, ui->ButtonReadProgram, ui->ButtonEraseJobs, ui->RadioGroupCounts, ui->ButtonGetSample,
             ui->ButtonSaveData, ui->StringGridJobs, ui->StringGridJobB, ui->ComboBoxPUnits, ui->ComboBoxTUnits,
             ui->RadioGroupAlgorithm, ui->ButtonSaveConfig}) {
        control->setEnabled(idle && session.Connected);
    }
}

void TForm1::ButtonGraphClick() {
    ui->ButtonGraph->setEnabled(false);
    QTimer::singleShot(graphPause, this, [this] { ui->ButtonGraph->setEnabled(true); });
    platform::RunGuarded(this, [this] { OpenGraph(session.ProgramDir, session.LastDataFile); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (activity != Activity::Idle) {
        event->ignore();
        closeWhenIdle = true;
        if (activity == Activity::Reading) session.Link.Abandon();
        return;
    }
    platform::RunGuarded(this, [this] { SaveToolSettings(session.ProgramDir, Settings()); });
    RemoveWorkingCal(session);
}

std::optional<QString> TForm1::AskDataFile(const QString& proposedName) {
    return files.Save({"Data Files (*.rec)|*.rec|any files (*.*)|*.*", "rec", proposedName});
}

double TForm1::AskStartDateTime(double preset) {
    TGetDateTimeForm dialog(this, preset, session.Locale);
    dialog.exec();
    return dialog.DateTime();
}

void TForm1::ShowMessageText(const QString& text) {
    platform::ShowMessageBox(this, text);
}

void TForm1::ShowStatus(const QString& text) {
    status->setText(text);
    status->repaint();
}

void TForm1::ShowProgress(double fraction) {
    gauge->ShowFraction(fraction);
}

void TForm1::HideProgressGauge() {
    gauge->Finish();
}

void TForm1::ShowDirectory(RecordingKind kind, const std::vector<TJobEntry>& entries) {
    const bool jobs = kind == RecordingKind::Job;
    platform::StringGrid& grid = jobs ? *ui->StringGridJobs : *ui->StringGridJobB;
    const int row = entries.empty() ? 0 : entries.back().Number - 1;
    if (entries.empty()) {
        grid.ClearCells();
    } else {
        grid.SetCell(0, row, QString::number(entries.back().Number));
        grid.SetCell(1, row, jobs ? QString::number(entries.back().Size) : "262140");
    }
    grid.selectRow(row);
}

}  // namespace quova
