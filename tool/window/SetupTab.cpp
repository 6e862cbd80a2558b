#include "tool/window/SetupTab.h"

#include <algorithm>

#include <QtMath>

#include "ui_MainForm.h"

namespace quova {
namespace {

constexpr char LevelText[] = "Pressure Level:";
constexpr char ChangeText[] = "Pressure Change:";

}  // namespace

SetupTab::SetupTab(Ui::MainForm& ui) : ui(ui), secondBurstLength(ui.ComboBoxBurstLength->itemText(1)) {
    // The step grid stays in its place when the trigger mode changes: the label fits either text, and the edits that
    // take turns below it are equally wide.
    QLabel& levelLabel = *ui.LabelLevel;
    levelLabel.setMinimumWidth(std::max(levelLabel.fontMetrics().horizontalAdvance(LevelText),
                                        levelLabel.fontMetrics().horizontalAdvance(ChangeText)));
    const int editWidth =
        std::max(ui.SpinEditWindowLength->sizeHint().width(), ui.SpinEditTriggerDelay->sizeHint().width());
    ui.SpinEditWindowLength->setMinimumWidth(editWidth);
    ui.SpinEditTriggerDelay->setMinimumWidth(editWidth);
    ui.StringGridProgramCollar->setEnabled(false);
    connect(ui.ButtonDefaults, &QPushButton::clicked, this, &SetupTab::ButtonDefaultsClick);
    connect(ui.RadioGroupTrigger, &platform::RadioGroup::ItemIndexChanged, this, &SetupTab::RadioGroupTriggerChange);
    connect(ui.ComboBoxBurstLength, &QComboBox::currentIndexChanged, this, &SetupTab::ComboBoxBurstLengthChange);
    ButtonDefaultsClick();
}

void SetupTab::ApplyLimits(const Identity& newTool) {
    tool = newTool;
    ui.StringGridProgramCollar->setEnabled(tool.HasProgramSteps());
    ui.SpinEditWindowLength->SetTool(tool);
    QComboBox& lengths = *ui.ComboBoxBurstLength;
    lengths.setItemText(1, secondBurstLength);
    for (int index = 0; index < lengths.count(); ++index) {
        if (AllowedBurstLength(index, tool) != index) lengths.setItemText(index, {});
    }
    ComboBoxBurstLengthChange(lengths.currentIndex());
}

void SetupTab::Show(const Setup& setup) {
    ui.RadioGroupTrigger->SetItemIndex(setup.Trigger);
    ui.SpinEditLevel->setValue(setup.Level);
    ui.SpinEditWindowLength->setValue(setup.WindowLength);
    ui.SpinEditTriggerDelay->setValue(setup.LevelTimeout);
    ui.StringGridProgramCollar->ShowSteps(setup.Steps);
    // A length that the tool holds but cannot take is not shown as some other length.
    const QSignalBlocker notAChoice(ui.ComboBoxBurstLength);
    ui.ComboBoxBurstLength->setCurrentIndex(setup.BurstLength);
}

Setup SetupTab::Collect() const {
    return {ui.RadioGroupTrigger->ItemIndex(), ui.SpinEditLevel->value(),
            ui.SpinEditWindowLength->value(),  ui.ComboBoxBurstLength->currentIndex(),
            ui.SpinEditTriggerDelay->value(),  ui.StringGridProgramCollar->Steps()};
}

void SetupTab::ShowPressureUnit(const Unit& unit, bool samePressure) {
    QSpinBox& level = *ui.SpinEditLevel;
    // Pressure units have no offset. A number that was typed or read since the last change is taken as it stands.
    const double pressure =
        qRound(levelPressure * levelUnit->Factor) == level.value() ? levelPressure : level.value() / levelUnit->Factor;
    levelUnit = &unit;
    level.setSuffix(u' ' + QString(unit.Name));
    // From 1 to 65535 psi, in whole numbers of this unit.
    level.setRange(qCeil(unit.Convert(1)), qFloor(unit.Convert(65535)));
    if (samePressure) {
        levelPressure = pressure;
        level.setValue(qRound(unit.Convert(pressure)));
    } else {
        levelPressure = level.value() / unit.Factor;
    }
}

void SetupTab::ButtonDefaultsClick() {
    Setup defaults;
    for (const ProgramStep& step : ui.StringGridProgramCollar->Steps()) {
        defaults.Steps.push_back({{}, {}, step.SampleRate});
    }
    Show(defaults);
}

void SetupTab::RadioGroupTriggerChange(int index) {
    const bool level = index == LevelTrigger;
    ui.LabelLevel->setText(level ? LevelText : ChangeText);
    ui.LabelWindowLength->setVisible(!level);
    ui.SpinEditWindowLength->setVisible(!level);
    ui.LabelTriggerDelay->setVisible(level);
    ui.SpinEditTriggerDelay->setVisible(level);
}

void SetupTab::ComboBoxBurstLengthChange(int index) {
    if (index >= 0) ui.ComboBoxBurstLength->setCurrentIndex(AllowedBurstLength(index, tool));
}

}  // namespace quova
