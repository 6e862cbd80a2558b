#pragma once

#include "graph/tools/CurveEdits.h"
#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

/// The commands that change samples, or derive a curve from others.
class CurveCommands : public QObject {
public:
    CurveCommands(Workspace& workspace, MainControls& ui);

    void ButtonDeletePointsClick();

private:
    void ButtonTimeGainClick();
    void ButtonTimeOffsetClick();
    void MenuItemAddOffsetClick();
    void MenuItemMultiplyGainClick();
    void MenuItemSmoothClick();
    void ButtonFilterClick();
    void ActionDifferenceExecute();
    void ActionSyncCurvesExecute();

    /// Nothing if the user cancelled, or has been told that the reply is no number.
    std::optional<double> AskNumber(const QString& prompt);
    void ShowInvalidNumber();
    SampleRange ArrowRange() const { return {store.LeftArrowIndex, store.RightArrowIndex}; }
    /// Makes a change, all or nothing, and shows the result.
    void Edit(const std::function<void(CurveStore&, const platform::Progress&)>& change);
    void EditCurves(SelectionScope scope, const std::function<void(TCurve&)>& change);

    Workspace& workspace;
    CurveStore& store;
};

}  // namespace graph
