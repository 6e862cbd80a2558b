#pragma once

#include <memory>

#include "graph/report/GraphPrint.h"
#include "platform/print/Printer.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormPrintPreview;
}

/// Prints one of the main window's graphs. Its splitter bars are the margins. Made for one modal showing.
class TFormPrintPreview : public platform::Form {
    Q_OBJECT

public:
    /// `given` says which graph is printed and how it lies in the main window; the controls supply the rest.
    TFormPrintPreview(QWidget* parent, const PlotSource& source, GraphPrintOptions given, platform::Printer& printer,
                      platform::PrintRequest request);
    ~TFormPrintPreview() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpMargins();
    GraphPrint Current() const;
    void FitLegend();
    void ButtonPrintClick();

    std::unique_ptr<Ui::TFormPrintPreview> ui;
    PlotSource source;
    GraphPrintOptions given;
    platform::Printer& printer;
    platform::PrintRequest request;
};

}  // namespace graph
