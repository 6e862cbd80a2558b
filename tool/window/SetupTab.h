#pragma once

#include <QObject>

#include "tool/memory/Setup.h"
#include "tool/memory/Units.h"

namespace quova {

namespace Ui {
class MainForm;
}

/// Shows a setup in the controls of the "Setup" page, and collects one from them.
class SetupTab : public QObject {
public:
    explicit SetupTab(Ui::MainForm& ui);

    /// Offers only what this tool's firmware can do.
    void ApplyLimits(const Identity& newTool);
    void Show(const Setup& setup);
    Setup Collect() const;
    /// Shows the level in this unit. With `samePressure` the number is converted, so that the tool is given the
    /// pressure that was shown before; without, the number stays.
    void ShowPressureUnit(const Unit& unit, bool samePressure);

private:
    void ButtonDefaultsClick();
    void RadioGroupTriggerChange(int index);
    void ComboBoxBurstLengthChange(int index);

    Ui::MainForm& ui;
    Identity tool;
    QString secondBurstLength;
    const Unit* levelUnit = &PressureUnits.front();
    /// psi, unrounded, so that going to a coarser unit and back gives the level that was there.
    double levelPressure = 0;
};

}  // namespace quova
