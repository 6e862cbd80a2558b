#pragma once

#include <QObject>

#include "tool/memory/Setup.h"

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

private:
    void ButtonDefaultsClick();
    void RadioGroupTriggerChange(int index);
    void ComboBoxBurstLengthChange(int index);

    Ui::MainForm& ui;
    Identity tool;
    QString secondBurstLength;
};

}  // namespace quova
