#include "graph/window/FilterForm.h"

#include "common/LabelResGraph.h"
#include "platform/widgets/Look.h"
#include "ui_FilterForm.h"

namespace graph {
namespace {

constexpr QColor JumpOptionColor(118, 211, 222);

}  // namespace

TFormFilter::TFormFilter(QWidget* parent, const FilterSettings& settings)
    : Form(parent), ui(std::make_unique<Ui::TFormFilter>()) {
    ui->setupUi(this);
    const auto show = [](QSpinBox* spin, int value, int min, int max) {
        spin->setRange(min, max);
        spin->setValue(value);
    };
    show(ui->SpinEditRate, settings.Rate, FilterSettings::MinRate, FilterSettings::MaxRate);
    show(ui->SpinEditPointsPer, settings.PointsPerLogCycle, 1, FilterSettings::MaxRate);
    show(ui->SpinEditPercent, settings.Percent, 1, FilterSettings::MaxRate);
    show(ui->SpinEditGreaterThanOrEqualTo, settings.Threshold, 1, FilterSettings::MaxThreshold);
    ui->ComboBoxFilterType->setCurrentIndex(settings.Type);
    ui->ComboBoxInEquality->setCurrentIndex(settings.Comparison);
    ui->CheckBoxPercent->setChecked(settings.KeepJumps);
    ui->CheckBoxFilterAllPoints->setChecked(settings.AllPoints);
    // The option that spares jumps stands on a field of its own colour.
    platform::FillBackground(*ui->CheckBoxPercent, JumpOptionColor);

    connect(ui->ComboBoxFilterType, &QComboBox::currentIndexChanged, this, &TFormFilter::UpdateControls);
    UpdateControls();
    FixSize({294, 301});
}

TFormFilter::~TFormFilter() = default;

FilterSettings TFormFilter::Settings() const {
    return {.Type = ui->ComboBoxFilterType->currentIndex(),
            .Rate = ui->SpinEditRate->value(),
            .PointsPerLogCycle = ui->SpinEditPointsPer->value(),
            .KeepJumps = ui->CheckBoxPercent->isChecked(),
            .Percent = ui->SpinEditPercent->value(),
            .Comparison = ui->ComboBoxInEquality->currentIndex(),
            .Threshold = ui->SpinEditGreaterThanOrEqualTo->value(),
            .AllPoints = ui->CheckBoxFilterAllPoints->isChecked()};
}

void TFormFilter::UpdateControls() {
    const auto enable = [](bool enabled, std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls) control->setEnabled(enabled);
    };
    const int type = ui->ComboBoxFilterType->currentIndex();
    enable(type != FilterByRange, {ui->CheckBoxPercent, ui->SpinEditPercent, ui->LabelPercentageSign});
    enable(type == FilterByTime || type == FilterBySamples,
           {ui->SpinEditRate, ui->LabelKeep, ui->LabelFilter, ui->Label1});
    enable(type == FilterLogarithmic, {ui->SpinEditPointsPer, ui->LabelPointsPer});
    enable(type == FilterByRange, {ui->ComboBoxInEquality, ui->SpinEditGreaterThanOrEqualTo});
    if (type == FilterByRange) ui->CheckBoxPercent->setChecked(false);
    ui->LabelFilter->setText(type == FilterByTime ? LabelResGraph::tr("seconds") : LabelResGraph::tr("Samples"));
}

}  // namespace graph
