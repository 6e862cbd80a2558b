#include "platform/widgets/Grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include "platform/widgets/Look.h"

namespace platform {

Grid::Grid(QWidget* parent) : QTableView(parent) {
    QPalette colors = FormPalette();
    colors.setColor(QPalette::Highlight, GridHighlightColor);
    colors.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colors);

    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setStyleSheet(QString("QHeaderView { background: black }"
                                      "QHeaderView::section { background: %1; color: yellow; padding: 1px 3px;"
                                      "  border: 0 solid grey; border-right-width: 1px; border-bottom-width: 1px }"
                                      "QHeaderView::section:disabled { color: silver }")
                                  .arg(GridFixedColor.name()));
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);
    verticalHeader()->hide();

    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
}

int Grid::OuterWidth(int columnsWidth) const {
    return columnsWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

StringGrid::StringGrid(QWidget* parent) : Grid(parent), cells(new QStandardItemModel(this)) {
    QTableView::setModel(cells);
}

void StringGrid::SetHeadings(const QStringList& headings) {
    cells->setColumnCount(static_cast<int>(headings.size()));
    cells->setHorizontalHeaderLabels(headings);
}

void StringGrid::SetRowHeadings(const QStringList& headings) {
    cells->setVerticalHeaderLabels(headings);
    verticalHeader()->show();
}

void StringGrid::SetEditable() {
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
}

void StringGrid::CommitEditor() {
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int StringGrid::RowCount() const {
    return cells->rowCount();
}

void StringGrid::SetRowCount(int count) {
    cells->setRowCount(count);
}

QString StringGrid::Cell(int column, int row) const {
    return cells->index(row, column).data().toString();
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    if (column >= cells->columnCount()) cells->setColumnCount(column + 1);
    if (row >= RowCount()) SetRowCount(row + 1);
    cells->setData(cells->index(row, column), text);
}

void StringGrid::ClearCells() {
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < cells->columnCount(); ++column) SetCell(column, row, {});
    }
}

int StringGrid::SelectedRow() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

}  // namespace platform
