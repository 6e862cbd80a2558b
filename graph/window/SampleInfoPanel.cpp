#include "graph/window/SampleInfoPanel.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>

#include "common/LabelResGraph.h"
#include "graph/tools/Arrows.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "ui_MainWindow.h"
#include "ui_SampleInfoPanel.h"

namespace graph {
namespace {

QString Blanks(int count) {
    return {count, u' '};
}

QString SampleStatus(int sample, int blanks, const QString& time) {
    return u' ' + LabelResGraph::tr("Sample") + ": " + QString::number(sample + 1) + Blanks(blanks) +
           LabelResGraph::tr("Time") + ": " + time;
}

QString ValueStatus(const QLabel& label, const QLineEdit& edit) {
    return edit.isHidden() ? QString() : Blanks(7) + label.text() + edit.text();
}

}  // namespace

SampleInfoPanel::SampleInfoPanel(Workspace& workspace, MainControls& controls)
    : workspace(workspace), store(workspace.Store), ui(std::make_unique<Ui::SampleInfoPanel>()) {
    ui->setupUi(this);
    controls.PanelDock->layout()->addWidget(this);
    ui->RadioGroupActiveCurve->SetItemIndex(static_cast<int>(store.Scope));

    FillMaxMin();
    QHeaderView& columns = *ui->StringGridMaxMin->horizontalHeader();
    columns.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const int number : {1, 2}) columns.setSectionResizeMode(number, QHeaderView::ResizeToContents);
    columns.setMinimumSectionSize(50);

    connect(ui->RadioGroupActiveCurve, &platform::RadioGroup::ItemIndexChanged, this,
            &SampleInfoPanel::RadioGroupActiveCurveClick);
    connect(ui->CheckBoxShiftOnDel, &QCheckBox::toggled, this,
            [&workspace](bool checked) { workspace.ShiftOnDelete = checked; });
    connect(&workspace, &Workspace::Changed, this, &SampleInfoPanel::Follow);
}

SampleInfoPanel::~SampleInfoPanel() = default;

void SampleInfoPanel::ShowActiveSample(int sample) {
    ShowSample(store.ActiveCurve, sample, Beside::Arrow);
    workspace.SetStatus(SampleStatus(sample, 6, ui->EditTime->text()) + ValueStatus(*ui->LabelValue1, *ui->EditValue1) +
                        ValueStatus(*ui->LabelValue2, *ui->EditValue2));
}

void SampleInfoPanel::ShowInfoPoint(const TInfoPoint& point) {
    ShowSample(point.CurveIndex, point.PointIndex, Beside::InfoPoint);
    const QString hours = platform::FormatFixed(store.SampleOf(point)->Time, 12, 8, workspace.Locale);
    workspace.SetStatus(SampleStatus(point.PointIndex, 7, hours) + ValueStatus(*ui->LabelValue1, *ui->EditValue1));
}

void SampleInfoPanel::Follow(Change change) {
    ui->RadioGroupActiveCurve->SetItemIndex(static_cast<int>(store.Scope));
    ui->CheckBoxShiftOnDel->setChecked(workspace.ShiftOnDelete);
    if (change == Change::Marks) return;

    // An edit or another time format must not leave old numbers standing.
    const TInfoPoint* selected = workspace.Tool == MouseTool::InfoPoint ? store.SelectedPoint() : nullptr;
    if (selected) {
        ShowSample(selected->CurveIndex, selected->PointIndex, Beside::InfoPoint);
    } else if (const int sample = HighlightedSample(store); sample >= 0) {
        ShowSample(store.ActiveCurve, sample, Beside::Arrow);
    } else {
        ShowNoSample();
    }
    if (change == Change::Curves) FillMaxMin();
}

void SampleInfoPanel::ShowSample(int curve, int sample, Beside beside) {
    const bool firstOtherOnly = beside == Beside::Arrow;
    const platform::Locale& locale = workspace.Locale;
    const double time = store.SampleAt(curve, sample)->Time;
    ui->EditTime->setText(workspace.Prefs.RealTimeFormat
                              ? platform::DateTimeText(store.TimeOrigin + time / 24, locale)
                              : platform::FormatFixed(time * store.ElapsedUnitFactor, 12, 8, locale));
    const auto showValue = [&](int source, QLabel& label, QLineEdit& edit) {
        label.setText(store.Curves[source].Name + ": ");
        edit.setText(platform::FormatFixed(store.SampleAt(source, sample)->Value, 12, 3, locale));
    };
    showValue(curve, *ui->LabelValue1, *ui->EditValue1);

    const TCorrespond* group = store.GroupOf(curve);
    const std::vector<int> members = group ? group->Curves : std::vector<int>();
    // Beside an arrow stands the group's first other curve, and only where it has the sample too; beside an info
    // point, the first other curve that has it.
    const auto second = std::ranges::find_if(members, [&](int other) {
        return other > 0 && other != curve && (firstOtherOnly || store.SampleAt(other, sample));
    });
    const bool shown = second != members.end() && store.SampleAt(*second, sample);
    if (shown) showValue(*second, *ui->LabelValue2, *ui->EditValue2);
    ShowSecondValue(shown);
}

void SampleInfoPanel::ShowNoSample() {
    const std::vector<int> members = store.CurvesIn(SelectionScope::CorrelatedCurves);
    const auto caption = [&](size_t place, const QString& fallback) {
        return (place < members.size() ? store.Curves[members[place]].Name : fallback) + ": ";
    };
    ui->LabelValue1->setText(caption(0, LabelResGraph::tr("Value 1")));
    ui->LabelValue2->setText(caption(1, LabelResGraph::tr("Value 2")));
    for (QLineEdit* edit : {ui->EditTime, ui->EditValue1, ui->EditValue2}) edit->clear();
    ShowSecondValue(members.size() != 1);
}

void SampleInfoPanel::ShowSecondValue(bool shown) {
    ui->LabelValue2->setVisible(shown);
    ui->EditValue2->setVisible(shown);
}

void SampleInfoPanel::FillMaxMin() {
    platform::StringGrid& grid = *ui->StringGridMaxMin;
    grid.SetHeadings({Blanks(3) + LabelResGraph::tr("Name"), LabelResGraph::tr("Min"), LabelResGraph::tr("Max")});
    grid.SetRowCount(0);
    int row = 0;
    for (const int index : store.CurvesIn(SelectionScope::CorrelatedCurves)) {
        const TCurve& curve = store.Curves[index];
        grid.SetCell(0, row, curve.Name);
        grid.SetCell(1, row, platform::FormatFixed(curve.DataMin, 15, 3, workspace.Locale));
        grid.SetCell(2, row++, platform::FormatFixed(curve.DataMax, 15, 3, workspace.Locale));
    }
    grid.SetRowCount(row + 1);
}

void SampleInfoPanel::RadioGroupActiveCurveClick(int item) {
    const auto scope = static_cast<SelectionScope>(item);
    if (scope == store.Scope) return;
    workspace.Run([&] {
        SetScope(workspace.Store, scope);
        workspace.RefreshGraphs();
    });
}

void SampleInfoPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

}  // namespace graph
