#pragma once

#include <memory>
#include <optional>

#include "common/Notifications.h"
#include "graph/gradient/GradientGraph.h"
#include "graph/store/CurveStore.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Form.h"

class QAbstractButton;

namespace graph {

namespace Ui {
class TFormGradient;
}

/// The modeless gradient window: the table, the graph and the commands on one gradient.
class TFormGradient : public platform::Form {
    Q_OBJECT

public:
    TFormGradient(QWidget& mainWindow, const CurveStore& store, platform::Locale locale);
    ~TFormGradient() override;

    /// After a change to the gradient, call FillGradientTable.
    GradientState& State() { return state; }

    /// Derives all that follows from the measured points, shows it, and clears the selection.
    void FillGradientTable();

    /// The next time that the window is presented, it opens a gradient file.
    void SetOpenOnShow(bool open) { openOnShow = open; }
    /// Brings the window to the front, and opens a gradient file if one is asked for. If it was hidden and none is
    /// opened, it then asks for the well information.
    /// Its file dialogs start in `initialFolder` until one of them has been used.
    void Present(const QString& initialFolder);

    /// Every way of closing the window ends here.
    void done(int result) override;

signals:
    void Notify(graph::Notification code, int argument);
    /// The "Report" button has closed the window.
    void ReportRequested();

protected:
    void Retranslate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpGrids();
    void ConnectControls();
    void Bind(QAbstractButton* button, void (TFormGradient::*command)());

    void ShowTables();
    void ShowFluidGradients();
    void ShowTvdTable();
    void TakeTvdTable();

    void SelectPoint(int row);
    void SelectNearestPoint(QPoint position);
    void EditCell(const QModelIndex& cell);

    void ButtonReportClick();
    void ButtonWellInfoClick();
    void ButtonPhaseChangeClick();
    void ButtonTVDClick();
    void ButtonOpenGradientClick();
    void ButtonSaveGradientClick();
    void ButtonSaveClick();
    void LMDShapeButtonOpenTVDClick();
    void LMDShapeButtonSaveTVDClick();

    /// False if the user cancelled.
    bool OpenGradientFile();
    void SaveText();
    void SavePicture();
    std::optional<QString> AskFile(decltype(platform::AskOpenFile) dialog, platform::FileRequest request);

    const std::unique_ptr<Ui::TFormGradient> ui;
    const CurveStore& store;
    const platform::Locale locale;
    GradientState state;
    GradientSelection selection;
    bool openOnShow = false;
    QString startFolder;
    QString lastFolder;
};

}  // namespace graph
