#pragma once

#include "graph/tools/Arrows.h"
#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

class GraphPane;
class SampleInfoPanel;

/// Moves the range arrows and chooses the active curve, and shows the sample that an arrow lands on.
class ArrowCommands : public QObject {
    Q_OBJECT

public:
    ArrowCommands(Workspace& workspace, MainControls& controls, SampleInfoPanel& sampleInfo);

    /// A click in a graph. With `step`, it goes on to the next sample of the same time.
    void PlaceArrowAt(Arrow arrow, double time, bool step, const GraphPane& pane);
    void PlaceArrowOn(Arrow arrow, int sample);
    /// Moves the highlighted arrow by one sample. False if there is none to move.
    bool StepArrow(bool forward);
    void ComboBoxCurveChange(int curve);

signals:
    void ArrowPlaced();

private:
    void ShowArrow(const GraphPane& pane);
    void MenuItemSelectAllClick();
    void ActionResetRangeExecute();

    Workspace& workspace;
    CurveStore& store;
    const GraphPane& fullGraph;
    SampleInfoPanel& sampleInfo;
    SampleSearch search;
};

}  // namespace graph
