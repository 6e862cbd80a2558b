#include "platform/print/Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/print/Pdf.h"
#include "platform/text/Error.h"
#include "platform/text/Paths.h"
#include "platform/widgets/Guard.h"

namespace platform {
namespace {

/// A name that the dialog accepts without a question.
QString FreeFilePath(const PrintRequest& request) {
    QDir folder = QDir::home();
    for (const QString& candidate : {QDir::currentPath(), request.Folder}) {
        if (const QFileInfo info(candidate); info.isDir() && info.isWritable()) folder.setPath(candidate);
    }
    const QString stem = SafeFileName(request.ProposedName);
    QString name = stem + ".pdf";
    for (int number = 2; folder.exists(name); ++number) name = stem + u'-' + QString::number(number) + ".pdf";
    return folder.absoluteFilePath(name);
}

std::vector<Picture> SelectedPages(const QPrinter& device, std::span<const Picture> pages) {
    const bool all = device.printRange() != QPrinter::PageRange || device.pageRanges().isEmpty();
    std::vector<Picture> selected;
    for (int number = 1; const Picture& page : pages) {
        if (all || device.pageRanges().contains(number)) selected.push_back(page);
        ++number;
    }
    return selected;
}

}  // namespace

Printer::Printer() : device(std::make_unique<QPrinter>()) {
    // Line widths on paper are given in printer pixels, so every printer is driven at one resolution.
    device->setResolution(Paper().DotsPerInch);
    if (PrintsToFile()) device->setPageLayout(BorderlessA4());
}

Printer::~Printer() = default;

bool Printer::ShowDialog(QWidget* parent, const PrintRequest& request) {
    if (PrintsToFile()) SelectFile(FreeFilePath(request));
    // A selection of pages belongs to one job.
    device->setPrintRange(QPrinter::AllPages);
    device->setPageRanges({});
    QPrintDialog dialog(device.get(), parent);
    dialog.setObjectName("PrintDialogGraph");
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.PageNumbers);
    const bool accepted = ExecDialog(dialog) == QDialog::Accepted;
    device->setResolution(Paper().DotsPerInch);
    return accepted;
}

void Printer::SelectFile(const QString& path) {
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(path);
}

void Printer::SetLandscape(bool landscape) {
    device->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

Paper Printer::Page() const {
    return {device->pageLayout().paintRectPixels(device->resolution()).size(), device->resolution()};
}

void Printer::Print(const QString& title, std::span<const Picture> pages) {
    const std::vector<Picture> selected = SelectedPages(*device, pages);
    if (selected.empty()) throw Error(QCoreApplication::translate("platform", "The selected pages do not exist"));
    if (PrintsToFile()) return WritePdf(device->outputFileName(), title, selected, device->pageLayout());
    device->setDocName(title);
    if (!DrawPages(*device, selected) || device->printerState() == QPrinter::Error) {
        throw Error(QCoreApplication::translate("platform", "Unable to print on %1").arg(device->printerName()));
    }
}

void Printer::PrintSeparately(const QString& title, std::span<const Picture> pages) {
    if (PrintsToFile()) return Print(title, pages);
    for (const Picture& page : pages) Print(title, {&page, 1});
}

bool Printer::PrintsToFile() const {
    return device->outputFormat() == QPrinter::PdfFormat;
}

}  // namespace platform
