#pragma once

#include <QTableView>

class QStandardItemModel;

namespace platform {

/// A table of yellow text on black under dark grey headings, for any model. Its columns share the width; whole
/// rows are selected, one at a time, and nothing is edited, until the owner sets otherwise.
class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);

protected:
    /// The grid's width for columns of this total width: with the vertical scroll bar and the frame, in pixels.
    int OuterWidth(int columnsWidth) const;
};

/// A grid that holds its own texts. Rows and columns count from 0 and do not include the headings.
class StringGrid : public Grid {
    Q_OBJECT

public:
    explicit StringGrid(QWidget* parent = nullptr);

    QStandardItemModel& Model() { return *cells; }

    /// Sets the number of columns too. A heading may hold a line break.
    void SetHeadings(const QStringList& headings);
    /// Shows a fixed first column.
    void SetRowHeadings(const QStringList& headings);
    void SetEditable();
    /// Stores what the user is typing in a cell.
    void CommitEditor();

    int RowCount() const;
    void SetRowCount(int count);
    /// Empty for a cell that does not exist.
    QString Cell(int column, int row) const;
    /// The grid grows if it has to.
    void SetCell(int column, int row, const QString& text);
    /// Empties the cells, and keeps rows, columns and headings.
    void ClearCells();
    /// -1 when there is none.
    int SelectedRow() const;

private:
    QStandardItemModel* cells;
};

}  // namespace platform
