#include "graph/window/CalibrationCommands.h"

#include <QFileInfo>

#include "calibration/Coefficients.h"
#include "calibration/TempCal.h"
#include "common/LabelResGraph.h"
#include "platform/widgets/Messages.h"
#include "ui_MainWindow.h"

namespace graph {

CalibrationCommands::CalibrationCommands(Workspace& workspace, MainControls& ui)
    : workspace(workspace), store(workspace.Store) {
    workspace.Bind(ui.MenuItemCoefficients, this, &CalibrationCommands::MenuItemCoefficientsClick);
    workspace.Bind(ui.MenuItemVornCal, this, &CalibrationCommands::MenuItemVornCalClick);
    workspace.Bind(ui.MenuItemTemperatureCal, this, &CalibrationCommands::MenuItemTemperatureCalClick);
}

void CalibrationCommands::MenuItemCoefficientsClick() {
    const auto cff = AskCalibrationFile(
        "Coefficient files (*.cff)|*.cff|Quartz Coefficient files (*.cff)|*.cff|any files (*.*)|*.*", "cff");
    if (!cff) return;
    const auto cft =
        workspace.AskOpenFile({"Coefficient files (*.cft)|*.cft", "cft", "CalFile", QFileInfo(cff->Path).path()});
    if (!cft) return;

    const auto first = calibration::ReadCoefficientFile(cff->Path);
    const auto second = first ? calibration::ReadCoefficientFile(cft->Path) : std::nullopt;
    if (!first || !second) {
        platform::ShowPlainMessage(&workspace.Window, LabelResGraph::tr("Error reading coefficient files"));
        return;
    }
    const bool quartz = cff->FilterIndex == 1;
    ApplyToPair(cft->Path, [&] {
        return [&](double a, double b) {
            return calibration::CalValues{EvalCoefficients(*first, quartz, a, b),
                                          EvalCoefficients(*second, quartz, a, b)};
        };
    });
}

void CalibrationCommands::MenuItemVornCalClick() {
    const auto file = AskCalibrationFile("VornCal files (*.dat)|*.dat|any files (*.*)|*.*", "dat");
    if (!file) return;
    ApplyToPair(file->Path, [&] {
        calibration::TVornCal surface;
        surface.SetDatFileName(file->Path, workspace.Locale);
        return [surface](double a, double b) { return surface.Convert(a, b); };
    });
}

void CalibrationCommands::MenuItemTemperatureCalClick() {
    const auto file = AskCalibrationFile("TempCal files (*.tdat)|*.tdat|any files (*.*)|*.*", "tdat");
    if (!file) return;
    Apply(file->Path, [&](const platform::Progress& progress) {
        calibration::TTempCal table;
        table.SetDatFileName(file->Path, workspace.Locale);
        CalibrateCurve(
            store.Active(), [&](double reading) { return table.Convert(reading); }, progress);
    });
}

std::optional<platform::FileChoice> CalibrationCommands::AskCalibrationFile(const QString& filter,
                                                                            const QString& extension) {
    auto file = workspace.AskOpenFile({filter, extension, "CalFile"});
    if (file && !file->Path.endsWith(u'.' + extension, Qt::CaseInsensitive)) file.reset();
    return file;
}

void CalibrationCommands::ApplyToPair(const QString& path, const std::function<PairConversion()>& load) {
    const std::vector<int> pair = store.CurvesIn(SelectionScope::CorrelatedCurves);
    if (pair.size() != 2) {
        workspace.ShowMessageBox(LabelResGraph::tr("Applying calibration file requires 2 corresponding curves"));
        return;
    }
    Apply(path, [&](const platform::Progress& progress) {
        CalibratePair(store.Curves[pair[0]], store.Curves[pair[1]], load(), progress);
    });
}

void CalibrationCommands::Apply(const QString& path, const std::function<void(const platform::Progress&)>& calibrate) {
    workspace.RememberFolderOf(path);
    const CurveStore before = store;
    try {
        const BusyScope busy(workspace);
        calibrate(busy.Progress());
    } catch (const std::runtime_error&) {
        workspace.ShowMessageBox(LabelResGraph::tr("Not a valid dat file"));
        return;
    }
    store.FollowMaximumReadings(before, workspace.Locale);
    store.ZoomResetPending = true;
    // The status line may show a raw value.
    workspace.SetStatus({});
    workspace.RefreshGraphs();
}

}  // namespace graph
