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

}  // namespace
}  // namespace graph
