#pragma once

#include <memory>

#include <QWidget>

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

namespace Ui {
class SampleInfoPanel;
}

/// The column beside the full graph: the chosen sample, the extremes of the active group, and the selection scope.
class SampleInfoPanel : public QWidget {
    Q_OBJECT

public:
    SampleInfoPanel(Workspace& workspace, MainControls& controls);
    ~SampleInfoPanel() override;

    // Both show the sample here and in the status bar.
    void ShowActiveSample(int sample);
    void ShowInfoPoint(const TInfoPoint& point);

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Beside { Arrow, InfoPoint };

    void Follow(Change change);
    void ShowSample(int curve, int sample, Beside beside);
    void ShowNoSample();
    void ShowSecondValue(bool shown);
    void FillMaxMin();
    void RadioGroupActiveCurveClick(int item);

    Workspace& workspace;
    const CurveStore& store;
    std::unique_ptr<Ui::SampleInfoPanel> ui;
};

}  // namespace graph
