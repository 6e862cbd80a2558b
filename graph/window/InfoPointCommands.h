#pragma once

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

class GraphPane;
class SampleInfoPanel;

/// Adds, selects, edits and deletes info points, and switches between the point tool and the info point tool.
class InfoPointCommands : public QObject {
    Q_OBJECT

public:
    InfoPointCommands(Workspace& workspace, MainControls& controls, SampleInfoPanel& sampleInfo);

    /// Adds or edits the info point at the highlighted arrow, or else edits the selected one.
    void ButtonGetInfoClick();
    void SelectInfoPointAt(double time);
    void DeleteSelectedInfoPoint();

private:
    void ButtonSelectPointClick();
    void ButtonGetInfoPointClick();
    void AddInfoPoint(int sample);
    void EditInfoPoint(int index);

    Workspace& workspace;
    CurveStore& store;
    const GraphPane& fullGraph;
    SampleInfoPanel& sampleInfo;
};

}  // namespace graph
