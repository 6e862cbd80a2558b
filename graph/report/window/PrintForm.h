#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/print/Printer.h"
#include "platform/widgets/Form.h"

namespace graph {

namespace Ui {
class TFormPrint;
}

/// The preview of a composed report, from which it is printed or saved as PDF. Made for one modal showing.
class TFormPrint : public platform::Form {
    Q_OBJECT

public:
    /// The pages were composed for the printer's paper. The save dialog starts in `folder`.
    TFormPrint(QWidget* parent, platform::Printer& printer, std::vector<platform::Picture> pages, QString folder = {});
    ~TFormPrint() override;

private:
    void ButtonPrintClick();
    void ButtonPDFClick();
    void TurnPage(int step);
    void ComboBox1Change(int index);
    void PrintPreviewChange();
    void EnableButtons(bool enabled);
    /// Closes the window, unless the output fails.
    void RunOutput(const std::function<void()>& output);

    std::unique_ptr<Ui::TFormPrint> ui;
    platform::Printer& printer;
    QString folder;
};

}  // namespace graph
