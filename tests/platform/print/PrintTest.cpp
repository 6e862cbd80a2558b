#include <gmock/gmock.h>

#include <QPrintDialog>
#include <QScrollBar>

#include "platform/canvas/Canvas.h"
#include "platform/print/PagePreview.h"
#include "platform/print/Pdf.h"
#include "platform/print/Printer.h"
#include "platform/text/Error.h"
#include "tests/support/Files.h"
#include "tests/support/Pdf.h"
#include "tests/support/Widgets.h"

namespace platform {
namespace {

using testing::ElementsAre;

std::vector<Picture> PagesSaying(const QStringList& texts, QSize size = Paper().Size, const Picture& logo = {}) {
    std::vector<Picture> pages;
    for (const QString& text : texts) {
        pages.emplace_back(size, [&](QPainter& painter) {
            Canvas canvas(painter);
            canvas.SetFont(MakeFont("Arial", 100, true, true));
            canvas.TextOut(size.width() - canvas.TextWidth(text), size.height() - canvas.TextHeight(), text);
            logo.Draw(painter, {0, 0, 500, 500});
        });
    }
    return pages;
}

TEST(Pdf, HoldsSearchableTextOnPortraitA4WhateverThePaper) {
    const support::TempFolder folder;
    const QStringList texts = {"Größe 12,5 °C", "Page two"};
    for (const QSize size : {Paper().Size, Paper().Size.transposed()}) {
        WritePdf(folder.Path("a.pdf"), "Title", PagesSaying(texts, size));
        EXPECT_EQ(support::PdfPages(folder.Path("a.pdf")), texts);
        EXPECT_TRUE(support::OutputOf("pdfinfo", {"a.pdf"}).contains("595 x 842 pts"));
        EXPECT_TRUE(folder.Read("a.pdf").contains("FlateDecode"));
        EXPECT_FALSE(folder.Read("a.pdf").contains("/Subtype /Image"));
    }
    EXPECT_THROW(WritePdf(folder.Path("none/a.pdf"), "Title", PagesSaying(texts)), Error);
}

TEST(Pdf, StoresALogoOnceForAllPages) {
    const support::TempFolder folder;
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const Picture logo(image.size(), [&](QPainter& painter) { painter.drawImage(image.rect(), image); });
    WritePdf(folder.Path("a.pdf"), "Title", PagesSaying({"1", "2", "3"}, Paper().Size, logo));
    EXPECT_EQ(folder.Read("a.pdf").count("/Subtype /Image"), 1);
}

TEST(Printer, ProposesAFreeFileAndPrintsTheSelectedPagesIntoIt) {
    const support::TempFolder folder;
    folder.Write("Well.pdf", "older");
    Printer printer;
    printer.SelectFile("elsewhere.pdf");
    printer.SetLandscape(true);
    support::DialogScript script;
    script.Expect("QPrintDialog", [](QDialog& dialog) {
        support::Find<QAbstractButton>(dialog, "printRange").setChecked(true);
        support::SetText(dialog, "to", "3");
        support::SetText(dialog, "from", "2");
        dialog.accept();
    });
    ASSERT_TRUE(printer.ShowDialog(nullptr, {.ProposedName = "Well", .PageNumbers = true}));
    EXPECT_TRUE(printer.Page().IsLandscape());
    EXPECT_EQ(printer.Page().DotsPerInch, 600);

    const std::vector<Picture> pages = PagesSaying({"one", "two", "three", "four"}, printer.Page().Size);
    printer.Print("Title", pages);
    EXPECT_THAT(support::PdfPages(folder.Path("Well-2.pdf")), ElementsAre("two", "three"));
    EXPECT_EQ(folder.Read("Well.pdf"), "older");
    EXPECT_THROW(printer.Print("Title", PagesSaying({"one"})), Error);

    script.Expect("QPrintDialog", &QDialog::accept).Expect("QPrintDialog", &QDialog::reject);
    ASSERT_TRUE(printer.ShowDialog(nullptr, {"Well"}));
    printer.Print("Title", pages);
    EXPECT_EQ(support::PdfPages(folder.Path("Well-3.pdf")).size(), 4);
    EXPECT_FALSE(printer.ShowDialog(nullptr, {"Well"}));
}

TEST(PagePreview, ZoomsByPercentOrToFit) {
    PagePreview preview;
    preview.SetPages(PagesSaying({"one"}), Paper());
    preview.resize(600, 400);
    preview.show();
    const auto settled = [&] {
        QCoreApplication::processEvents();
        return preview.SheetRect();
    };
    preview.SetZoom(50);
    EXPECT_NEAR(settled().width(), 210 / 25.4 * preview.logicalDpiY() / 2, 1);
    preview.ZoomToFit(PagePreview::Fit::PageWidth);
    EXPECT_NEAR(settled().width(), 560, 20);
    preview.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_NEAR(settled().bottom(), 385, 15);
    preview.ZoomToFit(PagePreview::Fit::WholePage);
    preview.resize(200, 400);
    EXPECT_TRUE(QRect(0, 0, 200, 400).contains(settled()));
    EXPECT_GT(settled().width(), 160);
}

}  // namespace
}  // namespace platform
