#include "graph/window/DataGrid.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace graph {

DataGrid::DataGrid(const CurveStore& store, const platform::Locale& locale) : samples(store, locale) {
    setObjectName("StringGridData");
    setModel(&samples);
    setSelectionMode(ContiguousSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->setDefaultSectionSize(DataRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A heading that knows the selection walks through all selected rows whenever it is painted.
    horizontalHeader()->setSelectionModel(new QItemSelectionModel(&samples, this));
}

void DataGrid::Refill() {
    constexpr int CellMargins = 8;
    samples.Refill();
    fittingWidths.assign(samples.columnCount(), horizontalHeader()->minimumSectionSize());
    for (int column = 0; column < samples.columnCount(); ++column) {
        for (const QString& text : samples.WideTexts(column)) {
            const int width = fontMetrics().horizontalAdvance(text) + CellMargins;
            fittingWidths[column] = std::max(fittingWidths[column], width);
        }
    }
    ShareWidth();
}

int DataGrid::FittingWidth() const {
    return OuterWidth(std::reduce(fittingWidths.begin(), fittingWidths.end()));
}

void DataGrid::ShareWidth() {
    const auto count = static_cast<int>(fittingWidths.size());
    const int spare = std::max(width() - FittingWidth(), 0);
    for (int column = 0; column < count; ++column) {
        const int share = column == 0 ? 0 : spare / (count - 1) + (column == 1 ? spare % (count - 1) : 0);
        setColumnWidth(column, fittingWidths[column] + share);
    }
}

void DataGrid::SelectRows(int first, int last) {
    const QItemSelection rows(samples.index(first, 0), samples.index(last, samples.columnCount() - 1));
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void DataGrid::ScrollToRow(int row) {
    const int across = horizontalScrollBar()->value();
    scrollTo(samples.index(row, 0));
    horizontalScrollBar()->setValue(across);
}

DataGrid::Rows DataGrid::Selected() const {
    Rows rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        rows.First = rows.First < 0 ? range.top() : std::min(rows.First, range.top());
        rows.Last = std::max(rows.Last, range.bottom());
    }
    return rows;
}

void DataGrid::Report(Rows rows) {
    if (rows.First < 0) return;
    SelectRows(rows.First, rows.Last);
    emit Notify(wcDataStartRow, rows.First);
    if (rows.Last != rows.First) emit Notify(wcDataEndRow, rows.Last);
}

bool DataGrid::Step(bool down) {
    const Rows selected = Selected();
    const int row = selected.First < 0 ? rowAt(0) : down ? selected.Last + 1 : selected.First - 1;
    if (row < 0 || (down && row >= samples.DataRowCount())) return false;
    ScrollToRow(row);
    Report({row, row});
    return true;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Delete) emit Notify(wcDataDelete, 0);
    if (key == Qt::Key_Up || key == Qt::Key_Left) Step(false);
    if (key == Qt::Key_Down || key == Qt::Key_Right) Step(true);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    beforeClick = Selected();
    Grid::mousePressEvent(event);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* event) {
    Grid::mouseReleaseEvent(event);
    const int row = rowAt(event->pos().y());
    const int top = verticalScrollBar()->value();
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier) && row >= 0 && beforeClick.First >= 0;
    Report(!extend ? Selected() : row > beforeClick.Last ? Rows{beforeClick.First, row} : Rows{row, beforeClick.Last});
    // The arrows have led the table to both ends of the range; the user is looking at this one.
    verticalScrollBar()->setValue(top);
}

void DataGrid::wheelEvent(QWheelEvent* event) {
    const int turn = event->angleDelta().y();
    if (std::abs(turn) <= std::abs(event->angleDelta().x())) return Grid::wheelEvent(event);
    wheelRest += turn;
    if (std::abs(wheelRest) < QWheelEvent::DefaultDeltasPerStep) return;
    wheelRest = 0;
    if (!Step(turn < 0)) Grid::wheelEvent(event);
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    if (event->size().width() != event->oldSize().width()) ShareWidth();
    Grid::resizeEvent(event);
}

}  // namespace graph
