#include "graph/gradient/window/ItemGrid.h"

#include <algorithm>
#include <memory>

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "common/LabelResGraph.h"
#include "graph/gradient/WellInfo.h"
#include "platform/widgets/Look.h"

namespace graph {
namespace {

/// Files hold these and perforations are recognised by them, so they are never translated.
QStringList TypesOf(ItemGrid::Kind kind) {
    if (kind == ItemGrid::FurtherItems) {
        return {"",           "None:",         "H2O Level:", "Packer Depth:", "PBTD:", "Prod. Time:",
                "Oil Level:", "Shut-in Time:", "Well Depth:"};
    }
    return {"",          "None:", "Casing:", "Liner:",     "Mandrel:", "Nipple:",
            "OpenHole:", "Perf:", "Plug:",   "RA Collar:", "Sleeve:",  "Tubing:"};
}

QComboBox* NewTypeBox(ItemGrid::Kind kind, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(TypesOf(kind));
    box->setMaxVisibleItems(box->count());
    return box;
}

}  // namespace

class ItemGrid::TypeEditor : public QStyledItemDelegate {
public:
    explicit TypeEditor(ItemGrid& grid) : QStyledItemDelegate(&grid), grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        QComboBox* box = NewTypeBox(grid.kind, parent);
        box->setObjectName(grid.kind == CompletionItems ? "ItemComboBox" : "ItemComboBox2");
        // Yellow on black like the cells around it; a cell's editor otherwise takes the light colours of the program.
        box->setPalette(platform::FormPalette());
        connect(box, &QComboBox::activated, &grid, [box, &owner = grid] { owner.commitData(box); });
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& cell) const override {
        auto* box = static_cast<QComboBox*>(editor);
        const QString type = cell.data().toString();
        box->setCurrentIndex(type.isEmpty() ? -1 : box->findText(type));
        box->setEditText(type);
        box->lineEdit()->selectAll();
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cell) const override {
        const QString type = static_cast<QComboBox*>(editor)->currentText();
        grid.SetCell(0, cell.row(), type);
        if (grid.kind == CompletionItems && !type.isEmpty()) grid.SetCell(2, cell.row(), ItemRangeWord);
    }

private:
    ItemGrid& grid;
};

ItemGrid::ItemGrid(QWidget* parent) : StringGrid(parent) {
    SetEditable();
    SetRowCount(std::tuple_size_v<ItemTable>);
    setItemDelegateForColumn(0, new TypeEditor(*this));
    WriteHeadings();
}

void ItemGrid::SetKind(Kind newKind) {
    kind = newKind;
    WriteHeadings();
}

ItemTable ItemGrid::Items() {
    CommitEditor();
    ItemTable items;
    for (int row = 0; row < std::ssize(items); ++row) {
        for (int column = 0; column < Model().columnCount(); ++column) items[row][column] = Cell(column, row);
    }
    return items;
}

void ItemGrid::SetItems(const ItemTable& items) {
    CommitEditor();
    for (int row = 0; row < std::ssize(items); ++row) {
        for (int column = 0; column < Model().columnCount(); ++column) SetCell(column, row, items[row][column]);
    }
}

QSize ItemGrid::minimumSizeHint() const {
    const auto [first, other] = NarrowestColumns();
    const int columns = first + (horizontalHeader()->count() - 1) * other;
    return {OuterWidth(columns), StringGrid::minimumSizeHint().height()};
}

void ItemGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) WriteHeadings();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitColumns();
    StringGrid::changeEvent(event);
}

void ItemGrid::keyPressEvent(QKeyEvent* event) {
    // Enter stays in the grid: it must not press the form's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenTypeEditor(currentIndex());
    } else {
        StringGrid::keyPressEvent(event);
    }
}

void ItemGrid::mousePressEvent(QMouseEvent* event) {
    CommitEditor();
    StringGrid::mousePressEvent(event);
    OpenTypeEditor(indexAt(event->pos()));
}

void ItemGrid::resizeEvent(QResizeEvent* event) {
    ShareWidth();
    StringGrid::resizeEvent(event);
}

void ItemGrid::WriteHeadings() {
    const QString type = LabelResGraph::tr(" Type");
    const QString depth = LabelResGraph::tr("Depth");
    SetHeadings(kind == CompletionItems ? QStringList{type, depth, u' ' + LabelResGraph::tr("To"), depth}
                                        : QStringList{type, ""});
    // The other columns stretch over what column 0 leaves.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    FitColumns();
}

void ItemGrid::OpenTypeEditor(const QModelIndex& cell) {
    if (cell.column() == 0 && state() != EditingState) edit(cell);
}

void ItemGrid::FitColumns() {
    const std::unique_ptr<QComboBox> box(NewTypeBox(kind, viewport()));
    // Only for measuring: the default policy keeps a size hint taken before the types were added, and an editor
    // with this one would shrink to its text and leave part of its cell uncovered.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The editor covers the cell, which ends before the grid line.
    typeWidth = box->sizeHint().width() + (showGrid() ? 1 : 0);
    updateGeometry();
    ShareWidth();
}

std::pair<int, int> ItemGrid::NarrowestColumns() const {
    const QHeaderView& headings = *horizontalHeader();
    // The others share equally, so each must hold the widest of their headings.
    int other = 0;
    for (int column = 1; column < headings.count(); ++column) other = std::max(other, headings.sectionSizeHint(column));
    return {std::max({typeWidth, headings.sectionSizeHint(0), other}), other};
}

void ItemGrid::ShareWidth() {
    const int equalShare = viewport()->width() / horizontalHeader()->count();
    horizontalHeader()->resizeSection(0, std::max(NarrowestColumns().first, equalShare));
}

}  // namespace graph
