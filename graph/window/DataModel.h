#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "graph/store/CurveStore.h"

namespace graph {

/// The store as a table: row j is sample j. After the record number, each group has a time column and one column
/// per curve. It holds no texts; a cell is formatted when it is asked for.
class DataModel : public QAbstractTableModel {
    Q_OBJECT

public:
    DataModel(const CurveStore& store, const platform::Locale& locale);

    /// Takes over the store's groups and lengths.
    void Refill();
    /// Texts of a column that are likely to be its widest.
    QStringList WideTexts(int column) const;
    /// The rows that hold a sample; the empty ones below them only fill the view.
    int DataRowCount() const { return longestCurve; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    enum class Content { Record, Time, Value, Nothing };
    struct Column {
        Content Shows = Content::Nothing;
        int Curve = 0;

        bool operator==(const Column&) const = default;
    };

    QString CellText(Column column, int sample) const;
    QString ValueText(double value) const;

    const CurveStore& store;
    const platform::Locale& locale;
    std::vector<Column> columns;
    int rows = 0;
    int longestCurve = 0;
};

}  // namespace graph
