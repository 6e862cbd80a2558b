#pragma once

#include "graph/tools/Calibrate.h"
#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// Tools > Apply Calibrations: turns raw counts into values, in place.
class CalibrationCommands : public QObject {
public:
    CalibrationCommands(Workspace& workspace, MainControls& ui);

private:
    void MenuItemCoefficientsClick();
    void MenuItemVornCalClick();
    void MenuItemTemperatureCalClick();

    /// Nothing if the user cancelled or chose a file with another extension.
    std::optional<platform::FileChoice> AskCalibrationFile(const QString& filter, const QString& extension);
    /// Applies what `load` makes of the file to the two curves of the active curve's group.
    void ApplyToPair(const QString& path, const std::function<PairConversion()>& load);
    void Apply(const QString& path, const std::function<void(const platform::Progress&)>& calibrate);

    Workspace& workspace;
    CurveStore& store;
};

}  // namespace graph
