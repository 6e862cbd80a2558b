#include "graph/report/window/PrintForm.h"

#include <array>

#include "common/LabelResGraph.h"
#include "platform/print/Pdf.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Guard.h"
#include "ui_PrintForm.h"

namespace graph {
namespace {

using Fit = platform::PagePreview::Fit;

// The items of the zoom list.
constexpr std::array ZoomPercents{50, 100, 150, 200};
constexpr std::array ZoomFits{Fit::PageWidth, Fit::PageHeight, Fit::WholePage};

QString JobTitle() {
    return LabelResGraph::tr("Graph - Report Printout");
}

}  // namespace

TFormPrint::TFormPrint(QWidget* parent, platform::Printer& printer, std::vector<platform::Picture> pages,
                       QString folder)
    : Form(parent), ui(std::make_unique<Ui::TFormPrint>()), printer(printer), folder(std::move(folder)) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    setWindowState(Qt::WindowMaximized);
    ui->ComboBox1->setCurrentIndex(1);

    connect(ui->ButtonPrint, &QPushButton::clicked, this, &TFormPrint::ButtonPrintClick);
    connect(ui->ButtonPDF, &QPushButton::clicked, this, &TFormPrint::ButtonPDFClick);
    connect(ui->ButtonPrevPage, &QPushButton::clicked, this, [this] { TurnPage(-1); });
    connect(ui->ButtonNextPage, &QPushButton::clicked, this, [this] { TurnPage(1); });
    connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, &TFormPrint::ComboBox1Change);
    connect(ui->PrintPreview, &platform::PagePreview::Changed, this, &TFormPrint::PrintPreviewChange);

    ui->PrintPreview->SetPages(std::move(pages), printer.Page());
    ui->PrintPreview->setFocus();
}

TFormPrint::~TFormPrint() = default;

void TFormPrint::ButtonPrintClick() {
    RunOutput([this] { printer.Print(JobTitle(), ui->PrintPreview->Pages()); });
}

void TFormPrint::ButtonPDFClick() {
    const auto file = platform::AskSaveFile(
        this, {"pdf (*.pdf)|*.pdf|any files (*.*)|*.*", "pdf", LabelResGraph::tr("Report"), folder});
    if (!file) return reject();
    RunOutput([&] { platform::WritePdf(file->Path, JobTitle(), ui->PrintPreview->Pages()); });
}

void TFormPrint::RunOutput(const std::function<void()>& output) {
    EnableButtons(false);
    const bool done = platform::RunGuarded(this, [&] {
        const platform::BusyCursor busy;
        output();
    });
    EnableButtons(true);
    ui->PrintPreview->setFocus();
    if (done) accept();
}

void TFormPrint::TurnPage(int step) {
    ui->PrintPreview->SetCurrentPage(ui->PrintPreview->CurrentPage() + step);
    ui->PrintPreview->setFocus();
}

void TFormPrint::ComboBox1Change(int index) {
    if (index < std::ssize(ZoomPercents)) {
        ui->PrintPreview->SetZoom(ZoomPercents[index]);
    } else {
        ui->PrintPreview->ZoomToFit(ZoomFits[index - ZoomPercents.size()]);
    }
    ui->PrintPreview->setFocus();
}

void TFormPrint::PrintPreviewChange() {
    EnableButtons(true);
    ui->LabelPage->setText(
        LabelResGraph::tr("Page: %1 of %2").arg(ui->PrintPreview->CurrentPage()).arg(ui->PrintPreview->PageCount()));
}

void TFormPrint::EnableButtons(bool enabled) {
    for (QWidget* button : {ui->ButtonPrint, ui->ButtonPDF, ui->ButtonClose}) button->setEnabled(enabled);
    ui->ButtonPrevPage->setEnabled(enabled && ui->PrintPreview->CurrentPage() > 1);
    ui->ButtonNextPage->setEnabled(enabled && ui->PrintPreview->CurrentPage() < ui->PrintPreview->PageCount());
}

}  // namespace graph
