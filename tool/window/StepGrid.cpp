#include "tool/window/StepGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "platform/widgets/Look.h"

namespace quova {
namespace {

enum Column { NumberColumn, BurstingColumn, DurationColumn, RateColumn };

constexpr char NoStep[] = "None";

class BurstingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        combo->setObjectName("ItemComboBox");
        combo->addItems({BurstingOn, BurstingOff, NoStep});
        auto* self = const_cast<BurstingDelegate*>(this);
        connect(combo, &QComboBox::currentIndexChanged, self, [self, combo] { emit self->commitData(combo); });
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& cell) const override {
        const QSignalBlocker notAChoice(editor);
        const QString text = cell.data().toString();
        static_cast<QComboBox*>(editor)->setCurrentText(text.isEmpty() ? NoStep : text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const override {
        const QString choice = static_cast<QComboBox*>(editor)->currentText();
        const QModelIndex rate = cell.siblingAtColumn(RateColumn);
        model->setData(cell, choice == NoStep ? QString() : choice);
        if (choice == BurstingOn) model->setData(rate, NoSampleRate);
        if (choice == BurstingOff && rate.data().toString() == NoSampleRate) model->setData(rate, "1");
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return QStyledItemDelegate::eventFilter(editor, event);
        // Every change is in the cell already.
        emit closeEditor(static_cast<QWidget*>(editor));
        return true;
    }
};

}  // namespace

StepGrid::StepGrid(QWidget* parent) : StringGrid(parent) {
    SetHeadings(
        {"Step\n  #", "    Bursting\n    (On/Off)", "   Interval\n Duration (hrs)", " Sample Rate\n secs/sample"});
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(NumberColumn, QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    SetEditable();
    setItemDelegateForColumn(BurstingColumn, new BurstingDelegate(this));
    for (int row = 0; row < ProgramStepCount; ++row) {
        SetCell(NumberColumn, row, QString::number(row + 1));
        QStandardItem* number = Model().item(row, NumberColumn);
        number->setEditable(false);
        number->setBackground(platform::GridFixedColor);
    }

    QPalette colors = palette();
    colors.setColor(QPalette::Disabled, QPalette::Base, QColor(191, 205, 219));
    colors.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    setPalette(colors);
    connect(this, &QAbstractItemView::pressed, this, &StepGrid::CellPressed);
}

std::vector<ProgramStep> StepGrid::Steps() {
    CommitEditor();
    std::vector<ProgramStep> steps(ProgramStepCount);
    for (int row = 0; row < ProgramStepCount; ++row) {
        steps[row] = {Cell(BurstingColumn, row), Cell(DurationColumn, row), Cell(RateColumn, row)};
    }
    return steps;
}

void StepGrid::ShowSteps(const std::vector<ProgramStep>& steps) {
    CommitEditor();
    for (int row = 0; row < ProgramStepCount; ++row) {
        const ProgramStep step = row < std::ssize(steps) ? steps[row] : ProgramStep();
        SetCell(BurstingColumn, row, step.Bursting);
        SetCell(DurationColumn, row, step.Duration);
        SetCell(RateColumn, row, step.SampleRate);
    }
}

void StepGrid::CellPressed(const QModelIndex& cell) {
    if (cell.column() == BurstingColumn) edit(cell);
    if (cell.column() != NumberColumn) return;
    selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace quova
