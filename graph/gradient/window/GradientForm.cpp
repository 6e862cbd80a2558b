#include "graph/gradient/window/GradientForm.h"

#include <algorithm>
#include <utility>

#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>

#include "common/LabelResGraph.h"
#include "graph/gradient/GradientFile.h"
#include "graph/gradient/GradientTable.h"
#include "graph/gradient/GradientText.h"
#include "graph/gradient/Gradients.h"
#include "graph/gradient/TvdFile.h"
#include "graph/gradient/window/WellInfoForm.h"
#include "platform/canvas/PictureWriter.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/Messages.h"
#include "ui_GradientForm.h"

namespace graph {
namespace {

constexpr int MinPointRows = 18;
constexpr int MinPerfRows = 8;
constexpr int VisiblePerfRows = 3;
constexpr int MinTvdRows = 99;
/// The tables widen the window for their texts, but it must still fit a laptop's screen.
constexpr int MaxGrownWidth = 1050;
constexpr int JpegQuality = 90;
constexpr char AnyFiles[] = "|any files (*.*)|*.*";

platform::FileRequest TextFileRequest(const QString& name) {
    return {LabelResGraph::tr("Text file") + " (*.txt)|*.txt" + AnyFiles, "txt", name + ".txt"};
}

platform::FileRequest GradientFileRequest(const char* moreFilters) {
    const QString gradients = LabelResGraph::tr("Gradients");
    return {gradients + " (*.grd)|*.grd" + moreFilters, "grd", gradients + ".grd"};
}

/// The first column looks like a heading. Spare rows cannot be selected.
void ShowRows(platform::StringGrid& grid, const std::vector<GradientRow>& rows, int minRows) {
    grid.SetRowCount(std::max(static_cast<int>(rows.size()), minRows));
    for (int row = 0; row < grid.RowCount(); ++row) {
        const bool used = row < std::ssize(rows);
        for (int column = 0; column <= GradColSecondaryGradient; ++column) {
            grid.SetCell(column, row, used ? rows[row][column] : QString());
            QStandardItem* cell = grid.Model().item(row, column);
            cell->setEnabled(used);
            cell->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (column == 0) cell->setBackground(platform::GridFixedColor);
        }
    }
}

/// The width at which the grid's equal columns cut off no heading and no number.
int WidthForTexts(const platform::StringGrid& grid) {
    constexpr int margins = 8;
    int widest = 0;
    for (int column = 0; column <= GradColSecondaryGradient; ++column) {
        widest = std::max(widest, grid.horizontalHeader()->sectionSizeHint(column));
        for (int row = 0; row < grid.RowCount(); ++row) {
            widest = std::max(widest, grid.fontMetrics().horizontalAdvance(grid.Cell(column, row)) + margins);
        }
    }
    return widest * grid.model()->columnCount() + grid.verticalScrollBar()->sizeHint().width() + 2 * grid.frameWidth();
}

int HeightOfRows(const platform::StringGrid& grid, int rows) {
    return rows * grid.verticalHeader()->defaultSectionSize() + 2 * grid.frameWidth();
}

}  // namespace

TFormGradient::TFormGradient(QWidget& mainWindow, const CurveStore& store, platform::Locale locale)
    : Form(&mainWindow), ui(std::make_unique<Ui::TFormGradient>()), store(store), locale(std::move(locale)) {
    setWindowFlags(Qt::Window);
    ui->setupUi(this);
    ui->SplitterGradient->setSizes({4800, 5200});
    ui->PanelGradPaint->SetDrawing([this](platform::Canvas& canvas) {
        DrawGradientGraph(canvas, ui->PanelGradPaint->size(), state, selection, this->locale);
    });
    SetUpGrids();
    ShowFluidGradients();
    ShowTvdTable();
    ShowTables();
    ConnectControls();
}

TFormGradient::~TFormGradient() = default;

void TFormGradient::SetUpGrids() {
    // With the same room for a scroll bar in all three, their columns line up.
    ui->StringGridGrad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui->StringGridPerfs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui->PanelOverall->setContentsMargins(0, 0, ui->StringGridGrad->verticalScrollBar()->sizeHint().width(), 0);

    ui->StringGridGradAvg->horizontalHeader()->hide();
    ui->StringGridGradAvg->setSelectionMode(QAbstractItemView::NoSelection);
    ui->StringGridGradAvg->setFixedHeight(HeightOfRows(*ui->StringGridGradAvg, 1));
    ui->StringGridPerfs->setFixedHeight(HeightOfRows(*ui->StringGridPerfs, VisiblePerfRows + 1));
    ui->StringGridDev->SetEditable();
}

void TFormGradient::ConnectControls() {
    Bind(ui->ButtonReport, &TFormGradient::ButtonReportClick);
    Bind(ui->ButtonWellInfo, &TFormGradient::ButtonWellInfoClick);
    Bind(ui->ButtonPhaseChange, &TFormGradient::ButtonPhaseChangeClick);
    Bind(ui->ButtonTVD, &TFormGradient::ButtonTVDClick);
    Bind(ui->ButtonOpenGradient, &TFormGradient::ButtonOpenGradientClick);
    Bind(ui->ButtonSaveGradient, &TFormGradient::ButtonSaveGradientClick);
    Bind(ui->ButtonSave, &TFormGradient::ButtonSaveClick);
    Bind(ui->LMDShapeButtonOpenTVD, &TFormGradient::LMDShapeButtonOpenTVDClick);
    Bind(ui->LMDShapeButtonSaveTVD, &TFormGradient::LMDShapeButtonSaveTVDClick);

    connect(ui->EditGg, &QLineEdit::textChanged, this, [this](const QString& text) { state.Gg = text; });
    connect(ui->EditLg, &QLineEdit::textChanged, this, [this](const QString& text) { state.Lg = text; });
    connect(ui->RadioGroupDepthUnits, &platform::RadioGroup::ItemIndexChanged, this, [this](int index) {
        state.Meters = index == 1;
        ShowTables();
    });
    connect(ui->SpinEditDecPlaces, &QSpinBox::valueChanged, this, [this](int decimals) {
        state.Decimals = decimals;
        FillGradientTable();
    });

    connect(ui->StringGridGrad->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectPoint(ui->StringGridGrad->SelectedRow()); });
    connect(ui->StringGridPerfs->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        selection.SelectedPerf = ui->StringGridPerfs->SelectedRow();
        ui->PanelGradPaint->update();
    });
    connect(ui->StringGridGrad, &QAbstractItemView::doubleClicked, this, &TFormGradient::EditCell);
    connect(ui->PanelGradPaint, &GradientView::Pressed, this, &TFormGradient::SelectNearestPoint);
}

void TFormGradient::Bind(QAbstractButton* button, void (TFormGradient::*command)()) {
    connect(button, &QAbstractButton::clicked, this,
            [this, command] { platform::RunGuarded(this, [&] { (this->*command)(); }); });
}

void TFormGradient::Present(const QString& initialFolder) {
    startFolder = initialFolder;
    const bool wasHidden = !isVisible();
    setWindowState(Qt::WindowNoState);
    if (wasHidden) resize(parentWidget()->size());
    show();
    raise();
    activateWindow();
    if (!wasHidden) {
        // Kept for a later showing, the request would bring up a file dialog in the midst of another command.
        if (std::exchange(openOnShow, false)) platform::RunGuarded(this, [this] { OpenGradientFile(); });
        return;
    }
    ui->StringGridGrad->clearSelection();
    platform::RunGuarded(this, [this] {
        if (!std::exchange(openOnShow, false) || !OpenGradientFile()) ButtonWellInfoClick();
    });
}

void TFormGradient::done(int result) {
    if (isVisible()) emit Notify(wcGradientToReport, 0);
    Form::done(result);
}

void TFormGradient::Retranslate() {
    ui->retranslateUi(this);
    ShowTables();
}

void TFormGradient::keyPressEvent(QKeyEvent* event) {
    // Unlike a dialog, the window is not closed by Escape or Enter.
    event->ignore();
}

void TFormGradient::FillGradientTable() {
    ui->StringGridGrad->clearSelection();
    Recalculate(state);
    if (selection.SelectedPerf >= std::ssize(state.PerfPoints)) ui->StringGridPerfs->clearSelection();
    ShowTables();
}

void TFormGradient::ShowTables() {
    const GradientTable table(state.Gradient, state, locale);
    const GradientRow names = table.Headings();
    const GradientRow units = table.Units();
    QStringList headings;
    for (size_t i = 0; i < names.size(); ++i) headings << names[i] + u'\n' + units[i];
    ui->StringGridGrad->SetHeadings(headings);
    ShowRows(*ui->StringGridGrad, table.Rows(state.Shown(), state.RKBOffset), MinPointRows);
    ShowRows(*ui->StringGridGradAvg, {table.Overall()}, 1);

    const GradientRow perfHeadings = table.PerfHeadings();
    ui->StringGridPerfs->SetHeadings({perfHeadings.begin(), perfHeadings.end()});
    ShowRows(*ui->StringGridPerfs, table.PerfRows(state.PerfPoints), MinPerfRows);
    for (int row = 0; row < MinPerfRows; ++row) ui->StringGridPerfs->SetCell(0, row, QString::number(row + 1));
    ui->StringGridPerfs->setVisible(state.PerfsShown);
    for (platform::StringGrid* grid : {ui->StringGridGrad, ui->StringGridPerfs}) {
        grid->setMinimumWidth(std::min(WidthForTexts(*grid), MaxGrownWidth));
    }

    ui->StringGridDev->SetHeadings({names[GradColDepthMD], names[GradColTVD]});
    ui->PanelGradPaint->update();
}

void TFormGradient::ShowFluidGradients() {
    ui->EditGg->setText(state.Gg);
    ui->EditLg->setText(state.Lg);
}

void TFormGradient::ShowTvdTable() {
    platform::StringGrid& grid = *ui->StringGridDev;
    grid.SetRowCount(0);
    grid.SetRowCount(std::max(static_cast<int>(state.Tvd.size()), MinTvdRows));
    for (int row = 0; row < std::ssize(state.Tvd); ++row) {
        for (const int column : {0, 1}) grid.SetCell(column, row, state.Tvd[row][column]);
    }
}

void TFormGradient::TakeTvdTable() {
    platform::StringGrid& grid = *ui->StringGridDev;
    grid.CommitEditor();
    state.Tvd.clear();
    for (int row = 0; row < grid.RowCount(); ++row) state.Tvd.push_back({grid.Cell(0, row), grid.Cell(1, row)});
}

void TFormGradient::SelectPoint(int row) {
    selection.SelectedPoint = row < std::ssize(state.Shown()) ? row : -1;
    if (selection.SelectedPoint >= 0) {
        ProposeFluidGradients(state, row, locale);
        ShowFluidGradients();
    }
    ui->ButtonPhaseChange->setEnabled(selection.SelectedPoint >= 0);
    ui->PanelGradPaint->update();
}

void TFormGradient::SelectNearestPoint(QPoint position) {
    const QRect plotArea = GradientPlotArea(ui->PanelGradPaint->size());
    const int row = NearestPoint(state, plotArea, position);
    if (row < 0 || !plotArea.contains(position)) return;
    ui->StringGridGrad->setFocus();
    ui->StringGridGrad->selectRow(row);
    SelectPoint(row);
}

void TFormGradient::EditCell(const QModelIndex& cell) {
    const int column = cell.column();
    const int row = cell.row();
    if (!IsEditable(state, column, row)) return;
    const auto reply = platform::InputString(this, LabelResGraph::tr("Enter New Value"), cell.data().toString());
    if (const auto value = platform::ParseNumber(reply.value_or(""), locale)) {
        EditPoint(state, column, row, *value);
        FillGradientTable();
    }
}

void TFormGradient::ButtonReportClick() {
    close();
    emit ReportRequested();
}

void TFormGradient::ButtonWellInfoClick() {
    TFormGradientWellInfo form(this, state.Well, locale);
    const bool accepted = form.exec() == Accepted;
    // What was typed is there the next time, but only OK applies it.
    state.Well = form.Info();
    if (!accepted) return;
    const bool hadPerfs = !state.PerfPoints.empty();
    ApplyWellInfo(state, locale);
    ui->StringGridPerfs->clearSelection();
    FillGradientTable();
    if (hadPerfs && !state.PerfPoints.empty()) ui->StringGridPerfs->selectRow(0);
}

void TFormGradient::ButtonPhaseChangeClick() {
    if (InsertPhaseChange(state, selection.SelectedPoint, locale)) FillGradientTable();
}

void TFormGradient::ButtonTVDClick() {
    TakeTvdTable();
    if (ApplyTvdTable(state, locale)) FillGradientTable();
}

void TFormGradient::ButtonOpenGradientClick() {
    OpenGradientFile();
}

bool TFormGradient::OpenGradientFile() {
    const auto path = AskFile(platform::AskOpenFile, GradientFileRequest(""));
    if (!path) return false;
    GradientState loaded = ReadGradientFile(*path, state);
    emit Notify(wcGradientToReport, 0);
    state = std::move(loaded);
    ShowFluidGradients();
    ShowTvdTable();
    FillGradientTable();
    ButtonWellInfoClick();
    emit Notify(wcGradientLoaded, 0);
    return true;
}

void TFormGradient::ButtonSaveGradientClick() {
    TakeTvdTable();
    if (const auto path = AskFile(platform::AskSaveFile, GradientFileRequest(AnyFiles))) {
        WriteGradientFile(*path, state);
    }
}

void TFormGradient::LMDShapeButtonOpenTVDClick() {
    if (const auto path = AskFile(platform::AskOpenFile, TextFileRequest("TDV"))) {
        state.Tvd = ReadTvdFile(*path, locale);
        ShowTvdTable();
    }
}

void TFormGradient::LMDShapeButtonSaveTVDClick() {
    TakeTvdTable();
    if (const auto path = AskFile(platform::AskSaveFile, TextFileRequest("TDV"))) {
        WriteTvdFile(*path, state.Tvd, locale);
    }
}

void TFormGradient::ButtonSaveClick() {
    const bool text = ui->CheckBoxWellInfo->isChecked() || ui->CheckBoxGradientInfo->isChecked();
    const bool picture = ui->CheckBoxGraph->isChecked();
    if (!text && !picture) {
        platform::ShowMessageBox(this, LabelResGraph::tr("Select which parts to include in the file"));
    }
    if (text) SaveText();
    if (picture) SavePicture();
}

void TFormGradient::SaveText() {
    const auto path = AskFile(platform::AskSaveFile, TextFileRequest(state.Well.CustWell));
    if (!path) return;
    QStringList lines;
    if (ui->CheckBoxWellInfo->isChecked()) lines << WellInfoText(state.Well);
    if (ui->CheckBoxGradientInfo->isChecked()) lines << GradientText(state, locale);
    platform::WriteLines(*path, lines);
}

void TFormGradient::SavePicture() {
    const QString filter = LabelResGraph::tr("Data files") + " (*.jpg)|*.jpg" + AnyFiles;
    const auto path = AskFile(platform::AskSaveFile, {filter, "jpg", store.Active().SerialNumber});
    if (path) platform::WritePicture(*path, ui->PanelGradPaint->Picture(), platform::PictureFormat::Jpeg, JpegQuality);
}

std::optional<QString> TFormGradient::AskFile(decltype(platform::AskOpenFile) dialog, platform::FileRequest request) {
    request.Folder = lastFolder.isEmpty() ? startFolder : lastFolder;
    const auto choice = dialog(this, request);
    if (!choice) return std::nullopt;
    lastFolder = QFileInfo(choice->Path).absolutePath();
    return choice->Path;
}

}  // namespace graph
