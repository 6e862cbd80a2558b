#pragma once

#include "graph/window/DataForm.h"
#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

class ArrowCommands;
class CurveCommands;

/// Shows, fills and docks the data window, and keeps its selection and the range arrows in step.
class DataCommands : public QObject {
    Q_OBJECT

public:
    /// The docked window takes the place of `sampleInfo`.
    DataCommands(Workspace& workspace, MainControls& controls, QWidget& sampleInfo, ArrowCommands& arrows,
                 CurveCommands& curves);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void MenuItemDataWindowClick();
    void ShowDataWindow(bool shown);
    void ArrangeDockPanel();
    void FillDataWindow();
    void SelectArrowRows();
    void FollowArrows();
    void WMChar(Notification code, int sample);
    void PlaceArrowOnRow(Arrow arrow, int sample);
    bool HasBothArrows() const;

    Workspace& workspace;
    CurveStore& store;
    QAction& showData;
    QWidget& sampleInfo;
    ArrowCommands& arrows;
    CurveCommands& curves;
    TFormData form;
};

}  // namespace graph
