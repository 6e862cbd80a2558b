#include <QDesktopServices>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBrowser>

#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

TEST_F(GraphWindow, AsksBeforeLosingChanges) {
    Open({{1, 2, 3}});
    Store().DataModified = true;

    dialogs.Choice("All changes will be lost if not saved, Exit anyway?", "Cancel");
    Click("MenuItemExit1");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Store().CurveCount(), 2);

    dialogs.Choice("Exit anyway?", "Exit");
    Click("MenuItemExit1");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GraphWindow, SettingsSurviveARestart) {
    EXPECT_EQ(support::Find(*window, "PanelZoomGraph").height(), 250);
    window->resize(1100, 700);
    State().Prefs.LineWidth = 5;
    State().Prefs.ToolBarAlign = true;
    State().RememberFolder("/data/Smith, Jones; Sons");
    State().RememberFolder("A:\\");

    Restart();
    EXPECT_EQ(window->size(), QSize(1100, 700));
    EXPECT_EQ(State().Prefs.LineWidth, 5);
    EXPECT_GT(support::Find(*window, "ToolBar1").x(), 1000);
    EXPECT_EQ(State().InitialDirectory(), "/data/Smith, Jones; Sons");
}

TEST_F(GraphWindow, ASharedShortcutGoesToTheFirstEnabledItem) {
    const auto press = [this](Qt::Key key) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
    };
    dialogs.Expect("FormOptions", &QDialog::reject).Press("FormReportPrint", "ButtonCancel");
    press(Qt::Key_P);
    press(Qt::Key_R);
    EXPECT_TRUE(dialogs.Done());

    Open({{1, 2, 3}});
    // Qt offers an ambiguous key to each of its owners in turn.
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_P, Qt::Key_R, Qt::Key_R}) {
        if (key == Qt::Key_R) {
            dialogs.Input("Build-up");
        } else {
            dialogs.Choice("Which graph do you want to print?", "Full").Press("FormPrintPreview", "ButtonCancel");
        }
        press(key);
    }
    EXPECT_EQ(Store().RememberedCurves.size(), 2);
}

TEST_F(GraphWindow, TheAboutBoxOpensTheHelpFileOrSaysThatItIsMissing) {
    QTextBrowser viewer;
    const QSignalSpy opened(&viewer, &QTextBrowser::anchorClicked);
    QDesktopServices::setUrlHandler("file", &viewer, "anchorClicked");

    dialogs
        .Expect("FormAbout",
                [](QDialog& form) {
                    // Both tabs are flat grey fields.
                    QTabBar& tabs = *form.findChild<QTabBar*>();
                    const QImage drawn = tabs.grab().toImage();
                    for (const int tab : {0, 1})
                        EXPECT_EQ(drawn.pixelColor(tabs.tabRect(tab).topLeft() + QPoint(3, 3)), QColor(204, 204, 204));
                    // On a white box, with the texture in the strip of the buttons.
                    const QImage box = form.grab().toImage();
                    EXPECT_EQ(box.pixelColor(1, 1), Qt::white);
                    EXPECT_NE(box.pixelColor(1, box.height() - 2), Qt::white);
                    support::Click(form, "ButtonOpenHelp");
                })
        .Message(folder.Path("GraphHelp.pdf") + " : file not found");
    Click("ButtonHelp");

    folder.Write("GraphHelp.pdf", "%PDF");
    for (const char* button : {"ButtonClose", "ButtonOpenHelp"}) {
        dialogs.Press("FormAbout", button);
        Click("ButtonHelp");
    }
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toUrl().toLocalFile(), folder.Path("GraphHelp.pdf"));
}

}  // namespace
}  // namespace graph
