#include <gmock/gmock.h>

#include <QDir>

#include "graph/report/window/PrintForm.h"
#include "platform/print/PagePreview.h"
#include "tests/graph/report/Report.h"
#include "tests/support/Pdf.h"
#include "tests/support/Widgets.h"

namespace graph {
namespace {

using namespace support;

class PrintForm : public testing::Test {
protected:
    PrintForm() {
        printer.SelectFile(folder.Path("out/printed.pdf"));
        report.AddTool("A1");
    }

    TFormPrint& Show() {
        form.emplace(nullptr, printer, report.Compose()).show();
        return *form;
    }

    TempFolder folder;
    DialogScript script;
    Report report;
    platform::Printer printer;
    std::optional<TFormPrint> form;
};

TEST_F(PrintForm, TurnsPagesAndZooms) {
    report.Only({&ReportOptions::CheckBoxCover, &ReportOptions::CheckBoxComments});
    Show();
    const auto state = [&] {
        return std::tuple(IsEnabled(*form, "ButtonPrevPage"), TextOf(*form, "LabelPage"),
                          IsEnabled(*form, "ButtonNextPage"));
    };
    auto& preview = Find<platform::PagePreview>(*form, "PrintPreview");
    const QImage cover = preview.grab().toImage();
    EXPECT_EQ(state(), std::tuple(false, "Page: 1 of 2", true));
    Click(*form, "ButtonNextPage");
    EXPECT_EQ(state(), std::tuple(true, "Page: 2 of 2", false));
    EXPECT_NE(preview.grab().toImage(), cover);
    Click(*form, "ButtonPrevPage");
    EXPECT_EQ(state(), std::tuple(false, "Page: 1 of 2", true));

    EXPECT_EQ(TextOf(*form, "ComboBox1"), "%100");
    const int width = preview.SheetRect().width();
    SetText(*form, "ComboBox1", "%200");
    EXPECT_NEAR(preview.SheetRect().width(), 2 * width, 2);
    SetText(*form, "ComboBox1", "Whole Page");
    EXPECT_TRUE(preview.rect().contains(preview.SheetRect()));
}

TEST_F(PrintForm, SavesTheReportAsPdfAndCloses) {
    script.File(folder.Path("Well"));
    Click(Show(), "ButtonPDF");
    EXPECT_FALSE(form->isVisible());
    const QStringList pages = PdfPages(folder.Path("Well.pdf"));
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(pages[1].contains("Well Name: well name"));
    EXPECT_TRUE(pages[5].contains("03/19/2024 11:00:00 99.00000000 1099.00 2099.00"));

    script.File("");
    Click(Show(), "ButtonPDF");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PrintForm, StaysUsableAfterAFailure) {
    script.Message("printed.pdf");
    Click(Show(), "ButtonPrint");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(IsEnabled(*form, "ButtonPrevPage"));

    QDir(folder.Path()).mkdir("out");
    Click(*form, "ButtonPrint");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(PdfPages(folder.Path("out/printed.pdf")).size(), 6);
}

}  // namespace
}  // namespace graph
