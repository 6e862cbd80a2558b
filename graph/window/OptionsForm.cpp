#include "graph/window/OptionsForm.h"

#include "platform/widgets/Look.h"
#include "ui_OptionsForm.h"

namespace graph {
namespace {

/// Sets off the choice that changes what a click in the graphs does.
constexpr QColor MoveZoomColor(83, 202, 215);

}  // namespace

TFormOptions::TFormOptions(QWidget* parent, const Preferences& preferences)
    : Form(parent), initial(preferences), ui(std::make_unique<Ui::TFormOptions>()) {
    ui->setupUi(this);
    ui->SpinEditGraphLiimits->setRange(Preferences::MinLimitsPercent, Preferences::MaxLimitsPercent);
    ui->SpinEditLineWidth->setRange(1, Preferences::MaxLineWidth);
    ui->SpinEditDecimalPlaces->setRange(1, Preferences::MaxDecimalPlaces);
    SetupOptions();
    FixSize({281, 374});
}

TFormOptions::~TFormOptions() = default;

void TFormOptions::SetupOptions() {
    platform::FillBackground(*ui->CheckBoxMoveZoom, MoveZoomColor);
    ui->RadioGroupToolBarLoc->SetItemIndex(initial.ToolBarAlign ? 1 : 0);
    ui->RadioGroupTimeFormat->SetItemIndex(initial.RealTimeFormat ? 1 : 0);
    ui->RadioGroupDrawSpeed->SetItemIndex(initial.DrawSpeed);
    ui->CheckBoxMoveZoom->setChecked(initial.ZoomMoveFlag);
    ui->CheckBoxZoomInt->setChecked(initial.ZoomIntervalFlag);
    ui->SpinEditGraphLiimits->setValue(initial.GraphLimitsPercent);
    ui->SpinEditLineWidth->setValue(initial.LineWidth);
    ui->SpinEditDecimalPlaces->setValue(initial.DecimalPlaces);
    ui->CheckBoxIAutoInfoLabel->setChecked(initial.AutoInfoLabelFlag);
}

Preferences TFormOptions::Chosen() const {
    Preferences chosen = initial;
    chosen.ToolBarAlign = ui->RadioGroupToolBarLoc->ItemIndex() == 1;
    chosen.RealTimeFormat = ui->RadioGroupTimeFormat->ItemIndex() == 1;
    chosen.DrawSpeed = ui->RadioGroupDrawSpeed->ItemIndex();
    chosen.ZoomMoveFlag = ui->CheckBoxMoveZoom->isChecked();
    chosen.ZoomIntervalFlag = ui->CheckBoxZoomInt->isChecked();
    chosen.GraphLimitsPercent = ui->SpinEditGraphLiimits->value();
    chosen.LineWidth = ui->SpinEditLineWidth->value();
    chosen.DecimalPlaces = ui->SpinEditDecimalPlaces->value();
    chosen.AutoInfoLabelFlag = ui->CheckBoxIAutoInfoLabel->isChecked();
    return chosen;
}

}  // namespace graph
