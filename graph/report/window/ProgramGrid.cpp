#include "graph/report/window/ProgramGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>

#include "common/LabelResGraph.h"
#include "platform/widgets/Look.h"

namespace graph {
namespace {

constexpr int TextColumns = 3;

}  // namespace

ProgramGrid::ProgramGrid(QWidget* parent) : StringGrid(parent), corner(new QLabel(LabelResGraph::tr("Step"), this)) {
    SetEditable();
    SetHeadings({LabelResGraph::tr("Sample Rate"), LabelResGraph::tr("Interval"), LabelResGraph::tr("Comments")});
    QStringList steps;
    for (int step = 0; step < ProgramSteps; ++step) steps << QString::number(step);
    SetRowHeadings(steps);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);

    corner->setStyleSheet(
        QString("background: %1; color: yellow; padding: 0 2px").arg(platform::GridFixedColor.name()));
    verticalHeader()->setMinimumWidth(corner->sizeHint().width());
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionsMovable(true);
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, [this](int step, int from, int to) {
        // The numbers stay in order, and the texts move instead. Putting the number back is reported here too.
        if (step == to) return;
        verticalHeader()->moveSection(to, from);
        MoveStep(from, to);
    });
}

void ProgramGrid::ShowProgram(const ProgramTable& program) {
    for (int column = 0; column < TextColumns; ++column) {
        for (int step = 0; step < ProgramSteps; ++step) SetCell(column, step, program[column + 1][step + 1]);
    }
}

void ProgramGrid::StoreProgram(ProgramTable& program) {
    CommitEditor();
    program[0][0] = corner->text();
    for (int step = 0; step < ProgramSteps; ++step) program[0][step + 1] = QString::number(step);
    for (int column = 0; column < TextColumns; ++column) {
        program[column + 1][0] = Model().headerData(column, Qt::Horizontal).toString();
        for (int step = 0; step < ProgramSteps; ++step) program[column + 1][step + 1] = Cell(column, step);
    }
}

void ProgramGrid::updateGeometries() {
    StringGrid::updateGeometries();
    corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
}

void ProgramGrid::MoveStep(int from, int to) {
    CommitEditor();
    for (int column = 0; column < TextColumns; ++column) {
        QStringList texts;
        for (int step = 0; step < ProgramSteps; ++step) texts << Cell(column, step);
        texts.move(from, to);
        for (int step = 0; step < ProgramSteps; ++step) SetCell(column, step, texts[step]);
    }
}

}  // namespace graph
