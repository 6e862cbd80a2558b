#include "graph/window/DataModel.h"

#include <algorithm>

#include "common/LabelResGraph.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/Look.h"

namespace graph {
namespace {

constexpr int MinRows = 18;
constexpr int EmptyTableColumns = 4;

}  // namespace

DataModel::DataModel(const CurveStore& store, const platform::Locale& locale) : store(store), locale(locale) {
    Refill();
}

void DataModel::Refill() {
    std::vector<Column> wanted = {{Content::Record}};
    longestCurve = 0;
    for (const TCorrespond& group : store.CorrespondList) {
        for (const int curve : group.Curves) {
            if (curve == 0) continue;
            if (curve == group.Curves.front()) wanted.push_back({Content::Time, curve});
            wanted.push_back({Content::Value, curve});
            longestCurve = std::max(longestCurve, store.Curves[curve].Count());
        }
    }
    if (wanted.size() == 1) wanted.resize(EmptyTableColumns);

    // A reset costs the view a step for every row.
    if (wanted != columns || std::max(longestCurve, MinRows) != rows) {
        beginResetModel();
        columns = std::move(wanted);
        rows = std::max(longestCurve, MinRows);
        endResetModel();
    } else {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    }
}

QStringList DataModel::WideTexts(int column) const {
    QStringList texts = headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n');
    const Column shown = columns[column];
    const TCurve& curve = store.Curves[shown.Curve];
    if (shown.Shows == Content::Record) texts << "00000000";
    if (shown.Shows == Content::Time) texts << CellText(shown, 0) << CellText(shown, curve.Count() - 1);
    if (shown.Shows == Content::Value) texts << ValueText(curve.DataMin) << ValueText(curve.DataMax);
    return texts;
}

int DataModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows;
}

int DataModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant DataModel::data(const QModelIndex& index, int role) const {
    const Column column = columns[index.column()];
    if (role == Qt::DisplayRole) return CellText(column, index.row());
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>((column.Shows == Content::Record ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    if (role == Qt::BackgroundRole && column.Shows == Content::Record) return platform::GridFixedColor;
    if (role == Qt::BackgroundRole && column.Shows == Content::Time) return GridTimeColumnColor;
    return {};
}

QVariant DataModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const Column column = columns[section];
    if (column.Shows == Content::Record) return QString(LabelResGraph::tr("Record") + "\n#");
    if (column.Shows == Content::Nothing || column.Curve >= store.CurveCount()) return QString();
    if (column.Shows == Content::Time) return QString(LabelResGraph::tr("Time") + u'\n' + LabelResGraph::tr("(hours)"));
    return QString(store.Curves[column.Curve].Name + u'\n' + store.Curves[column.Curve].Units);
}

QString DataModel::CellText(Column column, int sample) const {
    if (column.Shows == Content::Record) return sample < longestCurve ? u' ' + QString::number(sample + 1) : QString();
    const TCurvePoint* point = store.SampleAt(column.Curve, sample);
    if (!point) return {};
    return column.Shows == Content::Time ? platform::FormatFixed(point->Time, 15, 8, locale) : ValueText(point->Value);
}

QString DataModel::ValueText(double value) const {
    return value == NoValue ? QString() : platform::FormatFixed(value, 15, 3, locale);
}

}  // namespace graph
