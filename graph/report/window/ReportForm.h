#pragma once

#include <memory>

#include "common/Notifications.h"
#include "graph/report/ReportOptions.h"
#include "graph/store/CurveStore.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormReportPrint;
}

/// The eight tabs on which the user chooses what the report holds. Made for one modal showing.
class TFormReportPrint : public platform::Form {
    Q_OBJECT

public:
    /// The store gives the tools, the curves, and the titles of graphs and gradients.
    TFormReportPrint(QWidget* parent, ReportOptions options, const CurveStore& store, platform::Locale locale,
                     ReportTab tab);
    ~TFormReportPrint() override;

    /// The form was closed with "Close" or "Print/PDF Preview".
    bool SettingsKept() const { return result() == Accepted; }
    bool PrintRequested() const { return printRequested; }
    /// The options as the user left them, less those changes that Cancel takes back.
    ReportOptions Options() const;
    /// Stores the two tools' fields, and the titles and check marks of the gradients.
    void StoreGroups(std::vector<TCorrespond>& groups) const;

    /// While a change of graph is being notified, the graph that is left. At any other time, the graph on show.
    int PreviousGraphIndex() const { return previousGraphIndex; }
    void ShowGraph(const TPrintCurve& graph, bool curvesSelectable);
    /// Into the graph at PreviousGraphIndex.
    void StoreGraph(TPrintCurve& graph) const;

signals:
    /// wcReportGraphChanged, with the index of the graph that is to be shown.
    void Notify(graph::Notification code, int argument);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void ShowTitles();
    void ConnectControls();
    void ShowTools(const std::vector<TCorrespond>& groups);
    void ShowLists(const CurveStore& store);
    void ShowLogo();
    void ChangeFonts();

    void ButtonAllClick();
    void ButtonFontClick();
    void ButtonPrintClick();
    void ImageLoadPicClick();
    void EditKBExit();
    void EditSNToolChange();
    void ComboBoxGraphsChange(int index);

    std::unique_ptr<Ui::TFormReportPrint> ui;
    /// As they were when the form opened, but for the logo.
    ReportOptions options;
    platform::Locale locale;
    QString fontName;
    int previousGraphIndex = 0;
    bool printRequested = false;
};

}  // namespace graph
