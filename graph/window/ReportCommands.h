#pragma once

#include <functional>
#include <optional>

#include <QObject>

#include "graph/window/MainControls.h"
#include "graph/window/Workspace.h"

namespace graph {

class GradientCommands;
class TFormReportPrint;

/// The Report menu, and "Remember Curve".
class ReportCommands : public QObject {
    Q_OBJECT

public:
    ReportCommands(Workspace& workspace, MainControls& ui, GradientCommands& gradients);

private:
    void MenuItemOpenReportClick();
    void MenutItemAddCurveClick();

    void PrintoutSetup1Click();
    void MenuItemImportToolInfoClick();
    void MenuItemImportWellInfoClick();
    void MenuItemPrintoutSelectionsClick();
    void MenuInfoExportToolInfoClick();
    void MenuItemExportWellInfoClick();

    /// Options, print dialog and preview in turn, until the user leaves the options. They first open on `tab`.
    void BuildReport(ReportTab tab);
    void OfferToCloseGradientWindow();
    /// True if the user asked for the preview.
    bool ShowReportOptions(ReportTab tab);
    void ShowPrintCurveOptions(TFormReportPrint& form, int row);
    void StorePrintCurveOptions(const TFormReportPrint& form);
    void ShowPreview();

    /// Asks for a file, and remembers its folder.
    std::optional<QString> AskImportFile(const platform::FileRequest& request);
    void Export(const platform::FileRequest& request, const std::function<void(const QString& path)>& write);

    Workspace& workspace;
    MainControls& ui;
    GradientCommands& gradients;
};

}  // namespace graph
