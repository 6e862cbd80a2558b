#include "graph/window/SaveForm.h"

#include <algorithm>

#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

#include "common/LabelResGraph.h"
#include "graph/store/Settings.h"
#include "platform/text/DateTime.h"
#include "platform/text/TextFile.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/Pickers.h"
#include "ui_SaveForm.h"

namespace graph {
namespace {

enum TimeBaseItem { Largest, Other };

/// The curve whose header is proposed. That of a loaded gradient has none, so the first with samples stands in.
const TCurve& HeaderCurve(const CurveStore& store) {
    const auto first = std::ranges::find_if(store.Curves, [](const TCurve& curve) { return curve.Count() > 0; });
    return store.Active().Count() > 0 || first == store.Curves.end() ? store.Active() : *first;
}

void ShowHeaderLine(QCheckBox& box, QLineEdit& edit, const QString& text) {
    edit.setText(text);
    box.setChecked(!text.isEmpty());
}

std::optional<QString> HeaderLineText(const QCheckBox& box, const QLineEdit& edit) {
    return box.isChecked() ? std::optional(edit.text()) : std::nullopt;
}

}  // namespace

TFormSave::TFormSave(QWidget* parent, const CurveStore& store, const platform::Locale& locale)
    : Form(parent), ui(std::make_unique<Ui::TFormSave>()), defaultPath(DefaultSavePath(HeaderCurve(store).FileName)) {
    ui->setupUi(this);
    FixSize({429, 433});
    ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->StringGridGraphs->horizontalHeader()->hide();
    ui->StringGridListSave->horizontalHeader()->hide();

    // A row's number is its curve's index.
    QStringList curves = store.CurveList();
    curves[0] = LabelResGraph::tr("Blank Column");
    for (int curve = 0; curve < curves.size(); ++curve) ui->StringGridGraphs->SetCell(0, curve, curves[curve]);
    ui->StringGridGraphs->selectRow(1);
    ShowSaveList();
    ShowHeaderLine(*ui->CheckBoxSerial, *ui->EditSerial, HeaderCurve(store).SerialNumber);
    ShowHeaderLine(*ui->CheckBoxCalDate, *ui->EditCalDate, HeaderCurve(store).CalDate);
    platform::ShowDateTime(*ui->DatePickerStart, *ui->TimePickerStart, HeaderCurve(store).StartDate, locale);
    LoadSaveSettings();

    connect(ui->ButtonIn, &QPushButton::clicked, this, &TFormSave::ButtonInClick);
    connect(ui->ButtonOut, &QPushButton::clicked, this, &TFormSave::ButtonOutClick);
    connect(ui->ButtonAll, &QPushButton::clicked, this, &TFormSave::ButtonAllClick);
    connect(ui->ButtonTimeDown, &QPushButton::clicked, this, &TFormSave::ButtonTimeDownClick);
    connect(ui->ButtonDefault, &QPushButton::clicked, this, &TFormSave::ButtonDefaultClick);
    connect(ui->ButtonOK, &QPushButton::clicked, this, &TFormSave::ButtonOKClick);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TFormSave::SpeedButton1Click);
    connect(ui->RadioGroupTime, &platform::RadioGroup::ItemIndexChanged, this,
            [this](int item) { ui->ButtonTimeDown->setEnabled(item == Other); });
}

TFormSave::~TFormSave() = default;

SaveOptions TFormSave::Options() const {
    return {.Path = ui->EditFilename->text(),
            .SaveList = saveList,
            .TimeBase = ui->RadioGroupTime->ItemIndex() == Other ? timeBase : 0,
            .Start = platform::EncodeDateTime(ui->DatePickerStart->date(), ui->TimePickerStart->time()),
            .Format = {.DecimalPlaces = ui->SpinEditDecPlaces->value(),
                       .Comma = ui->ComboBoxDelimiter->currentIndex() == 1,
                       .RealTime = ui->RadioGroupTimeFormat->ItemIndex() == 1,
                       .TwentyFourHours = ui->LMDCheckBox24Hours->isChecked()},
            .Title = platform::SplitLines(ui->CheckBoxOther->isChecked() ? ui->MemoOther->toPlainText() : QString()),
            .WithFileName = ui->CheckBoxFileName->isChecked(),
            .WithStart = ui->CheckBoxStartTime->isChecked(),
            .SerialNumber = HeaderLineText(*ui->CheckBoxSerial, *ui->EditSerial),
            .CalDate = HeaderLineText(*ui->CheckBoxCalDate, *ui->EditCalDate)};
}

void TFormSave::LoadSaveSettings() {
    ShowFormat(ReadSaveFormat(OpenSettingsFile()));
}

void TFormSave::StoreSaveSettings() const {
    platform::IniFile file = OpenSettingsFile();
    WriteSaveFormat(file, Options().Format);
    file.Save();
}

void TFormSave::ShowFormat(const SaveFormat& format) {
    ui->SpinEditDecPlaces->setValue(format.DecimalPlaces);
    ui->ComboBoxDelimiter->setCurrentIndex(format.Comma ? 1 : 0);
    ui->RadioGroupTimeFormat->SetItemIndex(format.RealTime ? 1 : 0);
    ui->LMDCheckBox24Hours->setChecked(format.TwentyFourHours);
}

void TFormSave::ShowSaveList() {
    platform::StringGrid& grid = *ui->StringGridListSave;
    int row = 0;
    grid.SetCell(0, row++, LabelResGraph::tr("Time"));
    for (const int curve : saveList) grid.SetCell(0, row++, ui->StringGridGraphs->Cell(0, curve));
    grid.SetRowCount(row);
}

void TFormSave::ButtonInClick() {
    if (const int curve = ui->StringGridGraphs->SelectedRow(); curve >= 0) saveList.push_back(curve);
    ShowSaveList();
}

void TFormSave::ButtonOutClick() {
    if (const int row = ui->StringGridListSave->SelectedRow(); row > 0) saveList.erase(saveList.begin() + row - 1);
    ShowSaveList();
}

void TFormSave::ButtonAllClick() {
    saveList.clear();
    for (int curve = 1; curve < ui->StringGridGraphs->RowCount(); ++curve) {
        if (!ui->StringGridGraphs->Cell(0, curve).isEmpty()) saveList.push_back(curve);
    }
    ShowSaveList();
}

void TFormSave::ButtonTimeDownClick() {
    timeBase = std::max(ui->StringGridGraphs->SelectedRow(), 0);
    ui->EditTimeScale->setText(timeBase > 0 ? ui->StringGridGraphs->Cell(0, timeBase) : QString());
}

void TFormSave::ButtonDefaultClick() {
    ShowFormat({.Comma = false, .TwentyFourHours = ui->LMDCheckBox24Hours->isChecked()});
    ui->RadioGroupTime->SetItemIndex(Largest);
}

void TFormSave::ButtonOKClick() {
    if (std::ranges::all_of(saveList, [](int curve) { return curve == 0; })) {
        platform::ShowMessageBox(this, LabelResGraph::tr("Select Data columns to save"));
        return;
    }
    if (ui->EditFilename->text().isEmpty()) SpeedButton1Click();
    if (ui->EditFilename->text().isEmpty()) {
        platform::ShowMessageBox(this, LabelResGraph::tr("Select filename to save to (Click the folder button)"));
    } else {
        accept();
    }
}

void TFormSave::SpeedButton1Click() {
    const QFileInfo proposed(ui->EditFilename->text().isEmpty() ? defaultPath : ui->EditFilename->text());
    const QString filter =
        LabelResGraph::tr("Data files") + " (*.rec)|*.rec|Text file (*.txt)|*.txt|any files (*.*)|*.*";
    if (const auto file = platform::AskSaveFile(this, {filter, "rec", proposed.fileName(), proposed.absolutePath()})) {
        ui->EditFilename->setText(file->Path);
    }
}

}  // namespace graph
