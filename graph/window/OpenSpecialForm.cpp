#include "graph/window/OpenSpecialForm.h"

#include <algorithm>

#include <QHeaderView>
#include <QStandardItemModel>

#include "common/LabelResGraph.h"
#include "graph/store/Tokens.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/Pickers.h"
#include "ui_OpenSpecialForm.h"

namespace graph {
namespace {

constexpr int PreviewRows = 99;
constexpr int ColumnWidth = 72;
constexpr int RowHeight = 20;

char SeparatorIn(const QComboBox& box, char fallback) {
    const QString text = box.currentText();
    return text.isEmpty() ? fallback : text[0].toLatin1();
}

/// Headings that are blank but for one, counted from 1.
QStringList Marked(int count, int marked, const QString& mark) {
    QStringList headings(count, " ");
    headings[marked - 1] = mark;
    return headings;
}

}  // namespace

TFormOpenSpecial::TFormOpenSpecial(QWidget* parent, const QString& fileName, const platform::Locale& locale)
    : Form(parent), ui(std::make_unique<Ui::TFormOpenSpecial>()), locale(locale), lines(ReadPreviewLines(fileName)) {
    ui->setupUi(this);
    resize(sizeHint().expandedTo({554, 558}));
    SetUpGrid();
    OfferFormats();
    FillPreview();
    MarkData();

    for (QSpinBox* edit : {ui->SpinEditDataStart, ui->SpinEditDataCol, ui->SpinEditDataCols}) {
        connect(edit, &QSpinBox::valueChanged, this, &TFormOpenSpecial::MarkData);
    }
    connect(ui->StringGridRead->verticalHeader(), &QHeaderView::sectionPressed, this,
            [this](int row) { ui->SpinEditDataStart->setValue(row + 1); });
    connect(ui->StringGridRead->horizontalHeader(), &QHeaderView::sectionPressed, this,
            [this](int column) { ui->SpinEditDataCol->setValue(column + 1); });
    connect(ui->ComboBoxDecimalSeparator, &QComboBox::editTextChanged, this,
            &TFormOpenSpecial::ComboBoxDecimalSeparatorChange);
    connect(ui->ComboBoxListSeparator, &QComboBox::editTextChanged, this,
            &TFormOpenSpecial::ComboBoxListSeparatorChange);
    connect(ui->ButtonApply, &QPushButton::clicked, this, &TFormOpenSpecial::FillPreview);
    connect(ui->ButtonOK1, &QPushButton::clicked, this, &TFormOpenSpecial::ButtonOK1Click);
}

TFormOpenSpecial::~TFormOpenSpecial() = default;

ImportTemplate TFormOpenSpecial::Template() const {
    platform::Locale chosen = locale.WithFormats(ui->ComboBoxDate->currentText(), ui->ComboBoxTime->currentText());
    chosen.DecimalSeparator = SeparatorIn(*ui->ComboBoxDecimalSeparator, locale.DecimalSeparator);
    chosen.ListSeparator = SeparatorIn(*ui->ComboBoxListSeparator, locale.ListSeparator);
    return {.StartRow = ui->SpinEditDataStart->value(),
            .FirstColumn = ui->SpinEditDataCol->value(),
            .Columns = ui->SpinEditDataCols->value(),
            .RealTime = ui->RadioGroupRealTime->ItemIndex() == 1,
            .Locale = chosen};
}

void TFormOpenSpecial::SetUpGrid() {
    platform::StringGrid& grid = *ui->StringGridRead;
    for (int row = 0; row < PreviewRows; ++row) {
        for (int column = 0; column < ImportTemplate::MaxTokens; ++column) {
            auto* cell = new QStandardItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid.Model().setItem(row, column, cell);
        }
    }
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Wide enough for a date.
    grid.horizontalHeader()->setDefaultSectionSize(std::max(ColumnWidth, fontMetrics().horizontalAdvance("0") * 12));
    grid.verticalHeader()->setDefaultSectionSize(RowHeight);
    grid.horizontalHeader()->setSectionsClickable(true);
    grid.verticalHeader()->setSectionsClickable(true);
}

void TFormOpenSpecial::OfferFormats() {
    const auto offer = [](QComboBox* box, const QStringList& texts, const QString& current) {
        platform::OfferTexts(*box, texts);
        platform::ShowText(*box, current);
    };
    offer(ui->ComboBoxDate, DateFormats(), locale.ShortDateFormat);
    offer(ui->ComboBoxTime, TimeFormats(), locale.LongTimeFormat);
    offer(ui->ComboBoxDecimalSeparator, {".", ","}, QChar::fromLatin1(locale.DecimalSeparator));
    offer(ui->ComboBoxListSeparator, {",", ";"}, QChar::fromLatin1(locale.ListSeparator));
}

QStringList TFormOpenSpecial::TokensOfLine(int line) const {
    return line > std::ssize(lines) ? QStringList() : Tokens(lines[line - 1], Template().Locale.ListSeparator).Texts();
}

void TFormOpenSpecial::FillPreview() {
    ui->StringGridRead->ClearCells();
    int lastCount = 0;
    for (int line = 1; line <= std::ssize(lines); ++line) {
        const QStringList tokens = TokensOfLine(line).mid(0, ImportTemplate::MaxTokens + 1);
        const auto count = static_cast<int>(tokens.size());
        if (count > 0) lastCount = count;
        if (line > PreviewRows) continue;
        for (int column = 0; column < std::min(count, ImportTemplate::MaxTokens); ++column) {
            ui->StringGridRead->SetCell(column, line - 1, tokens[column]);
        }
    }
    ui->SpinEditDataCols->setValue(lastCount - 1);
    ui->ButtonApply->setEnabled(false);
}

void TFormOpenSpecial::MarkData() {
    const ImportTemplate layout = Template();
    platform::StringGrid& grid = *ui->StringGridRead;
    grid.SetRowHeadings(Marked(PreviewRows, layout.StartRow, LabelResGraph::tr("  Data Row")));
    grid.SetHeadings(Marked(ImportTemplate::MaxTokens, layout.FirstColumn, LabelResGraph::tr("  Data Col")));
    for (int row = 1; row <= PreviewRows; ++row) {
        for (int column = 1; column <= ImportTemplate::MaxTokens; ++column) {
            const int dataColumn = column - layout.FirstColumn;
            const bool data = row >= layout.StartRow && dataColumn >= 0 && dataColumn < layout.Columns;
            QStandardItem& cell = *grid.Model().item(row - 1, column - 1);
            cell.setData(data ? QBrush(platform::GridHighlightColor) : QVariant(), Qt::BackgroundRole);
            cell.setData(data ? QBrush(Qt::black) : QVariant(), Qt::ForegroundRole);
        }
    }
}

void TFormOpenSpecial::ComboBoxDecimalSeparatorChange() {
    ui->ButtonApply->setEnabled(true);
    if (ui->ComboBoxDecimalSeparator->currentText() == ui->ComboBoxListSeparator->currentText()) {
        platform::ShowText(*ui->ComboBoxListSeparator, ";");
    }
}

void TFormOpenSpecial::ComboBoxListSeparatorChange() {
    ui->ButtonApply->setEnabled(true);
    if (ui->ComboBoxListSeparator->currentText() == ui->ComboBoxDecimalSeparator->currentText()) {
        platform::ShowText(*ui->ComboBoxDecimalSeparator, ".");
    }
}

void TFormOpenSpecial::ButtonOK1Click() {
    const ImportTemplate layout = Template();
    if (platform::ParseNumber(TokensOfLine(layout.StartRow).value(layout.FirstColumn - 1), layout.Locale)) {
        accept();
    } else {
        platform::ShowMessageBox(this,
                                 LabelResGraph::tr("Value at data start column and row is not a number. Reselect."));
    }
}

}  // namespace graph
