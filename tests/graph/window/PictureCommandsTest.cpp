#include <QClipboard>
#include <QProcess>
#include <QRegularExpression>

#include "graph/window/GraphPane.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

std::string OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program.toStdString();
    return process.readAllStandardOutput().toStdString();
}

class PictureCommandsTest : public GraphWindow {
protected:
    PictureCommandsTest() { Open({{12, 55, 31, 87}, {20, 21, 25, 24}}); }

    QImage Shown(const QString& pane) {
        return support::Find<GraphPane>(*window, pane).grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void Save(const QString& command, const QString& graph, const QString& name) {
        dialogs.Choice("Which graph do you want to save?", graph).File(name.isEmpty() ? name : folder.Path(name));
        Click(command);
    }
};

TEST_F(PictureCommandsTest, PicturesAreWhatTheWindowShowsWithoutTheZoomRectangle) {
    Store().LeftArrowIndex = 1;
    const QImage unzoomed = Shown("PanelFullGraph");
    Store().ZoomLevel = 2;
    Store().ZoomEnd = 1.5;
    State().Repaint(Change::View);

    Save("MenuItemBitmap", "Full", "full");
    EXPECT_EQ(QImage(folder.Path("full.bmp")), unzoomed);
    EXPECT_NE(Shown("PanelFullGraph"), unzoomed);
    EXPECT_EQ(State().InitialDirectory(), folder.Path());

    Save("MenuItemJPG", "Zoom", "zoom");
    EXPECT_EQ(QImage(folder.Path("zoom.jpg"), "jpg").size(), Shown("PanelZoomGraph").size());
    Save("MenuItemJPG", "Zoom", {});

    dialogs.Choice("Which graph do you want to copy?", "Zoom");
    Click("MenuItemClipboard");
    EXPECT_EQ(QGuiApplication::clipboard()->image(), Shown("PanelZoomGraph"));
}

TEST_F(PictureCommandsTest, TheMetafileHoldsThePixels) {
    window->resize(window->width() | 1, window->height());
    const QImage shown = Shown("PanelZoomGraph");
    Save("MenuItemMeta", "Zoom", "zoom");
    const std::string records = OutputOf("printemf", {folder.Path("zoom.emf")});
    EXPECT_THAT(records,
                HasSubstr(QString("(0, 0) - (%1, %2)").arg(shown.width() - 1).arg(shown.height() - 1).toStdString()));
    EXPECT_THAT(records, HasSubstr("EOF"));

    // printemf steps over the bitmap record; this reader draws it, as an embedded png.
    OutputOf("emf2svg-conv", {"-i", folder.Path("zoom.emf"), "-o", folder.Path("zoom.svg")});
    const auto drawn =
        QRegularExpression("<image [^>]*base64,([^\"]+)\"").match(QString::fromLatin1(folder.Read("zoom.svg")));
    ASSERT_TRUE(drawn.hasMatch());
    const QImage decoded = QImage::fromData(QByteArray::fromBase64(drawn.captured(1).toLatin1()), "png");
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), shown);
}

TEST_F(PictureCommandsTest, PrintGraphPutsAllPagesIntoOneFile) {
    State().Printer().SelectFile(folder.Path("Graph.pdf"));
    dialogs.Choice("Which graph do you want to print?", "Full");
    dialogs.Expect("FormPrintPreview", [](QDialog& form) {
        support::SetText(form, "SpinEditPages", "3");
        support::Find(form, "MemoHeader").setProperty("plainText", "Well 7");
        support::Find(form, "MemoFooter").setProperty("plainText", "Not ticked");
        support::Click(form, "CheckBoxHeader");
        support::Click(form, "RadioButtonLandscape");
        support::Click(form, "ButtonPrint");
        EXPECT_TRUE(form.isVisible());
        support::Click(form, "ButtonPrint");
    });
    dialogs.Expect("PrintDialogGraph", &QDialog::reject).Expect("PrintDialogGraph", &QDialog::accept);
    Click("MenuItemPrint");

    EXPECT_THAT(OutputOf("pdfinfo", {folder.Path("Graph.pdf")}),
                AllOf(ContainsRegex("Pages: +3"), HasSubstr("842 x 595")));
    EXPECT_THAT(OutputOf("pdftotext", {"-f", "3", folder.Path("Graph.pdf"), "-"}),
                AllOf(HasSubstr("Well 7"), HasSubstr("2.90"), Not(HasSubstr("Not ticked"))));
    EXPECT_EQ(Store().Curves[2].PenStyle, Qt::DashLine);
}

TEST_F(PictureCommandsTest, PrintPreviewHasAGreyToolBarWithDarkerButtons) {
    dialogs.Choice("Which graph do you want to print?", "Zoom");
    dialogs.Expect("FormPrintPreview", [](QDialog& form) {
        QWidget& bar = support::Find(form, "ToolBar1");
        QWidget& print = support::Find(form, "ButtonPrint");
        const QImage shown = form.grab().toImage();
        const QPoint belowPrint = print.mapTo(&form, QPoint(print.width() / 2, print.height() + 3));
        ASSERT_TRUE(bar.geometry().contains(belowPrint));
        EXPECT_EQ(shown.pixelColor(belowPrint), QColor(0xcc, 0xcc, 0xcc));
        // The face shades from a lighter top down to its colour.
        const QImage face = print.grab().toImage();
        EXPECT_NEAR(face.pixelColor(face.width() / 4, face.height() - 3).red(), 0xbb, 4);
        support::Click(form, "ButtonCancel");
    });
    Click("MenuItemPrint");
}

}  // namespace
}  // namespace graph
