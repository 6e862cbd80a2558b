#include <QDockWidget>
#include <QTableView>

#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

class DataWindow : public GraphWindow {
protected:
    QDockWidget& Form() { return support::Find<QDockWidget>(*window, "FormData"); }
    QTableView& Table() { return support::Find<QTableView>(*window, "StringGridData"); }
    bool SampleInfoShown() { return support::Find(*window, "PanelSampleInfo").isVisible(); }
    std::pair<int, int> Arrows() { return {Store().LeftArrowIndex, Store().RightArrowIndex}; }

    /// The headings are row -1.
    std::string Row(int row) {
        const QAbstractItemModel& model = *Table().model();
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << (row < 0 ? model.headerData(column, Qt::Horizontal) : model.index(row, column).data()).toString();
        }
        return cells.join(u'|').toStdString();
    }

    void ClickRow(int row, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, keys, {20, Table().rowViewportPosition(row) + 5});
    }

    void DragTitleTo(QPoint onScreen) {
        const QPoint grip(60, 8);
        QTest::mousePress(&Form(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(&Form(), grip + QPoint(-40, 40));
        QTest::mouseMove(&Form(), Form().mapFromGlobal(onScreen));
        QTest::mouseRelease(&Form(), Qt::LeftButton, {}, Form().mapFromGlobal(onScreen));
        QCoreApplication::processEvents();
    }
};

TEST_F(DataWindow, ListsEveryGroupAndFollowsTheStore) {
    Click("MenuItemDataWindow");
    EXPECT_EQ(Row(-1), "Record\n#|||");

    Open({{1.5, NoValue}, {20, 21}});
    Open({{7, 8, 9}}, 0.25);
    EXPECT_EQ(Row(-1), "Record\n#|Time\n(hours)|Pressure\npsi|Temperature\nDegC|Time\n(hours)|Pressure\npsi");
    EXPECT_EQ(Row(1), " 2|1.00000000||21.000|0.25000000|8.000");
    EXPECT_EQ(Row(2), " 3||||0.50000000|9.000");
    EXPECT_EQ(Row(3), "|||||");

    Click("MenuItemCloseData1");
    EXPECT_EQ(Row(0), " 1|0.00000000|1.500|20.000");
}

TEST_F(DataWindow, RowsMoveTheArrowsAndDeleteNeedsBoth) {
    Open({{1, 2, 3, 4, 5, 6, 7, 8}});
    Store().Active().Points[2].Time = 1;
    Click("MenuItemDataWindow");

    ClickRow(0);
    QTest::keyClick(&Table(), Qt::Key_Up);
    EXPECT_EQ(Arrows(), std::pair(0, -1));
    QTest::keyClick(&Table(), Qt::Key_Down);
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Table().viewport(), &wheel);
    QTest::keyClick(&Table(), Qt::Key_Delete);
    EXPECT_EQ(Arrows(), std::pair(2, -1));

    ClickRow(5, Qt::ShiftModifier);
    EXPECT_EQ(Arrows(), std::pair(2, 5));
    EXPECT_EQ(Table().selectionModel()->selectedRows().size(), 4);
    dialogs.Choice("Delete ALL points between arrows?", "Yes");
    QTest::keyClick(&Table(), Qt::Key_Delete);
    EXPECT_THAT(support::Values(Store().Active()), testing::ElementsAre(1, 2, 7, 8));

    Click("MenuItemSelectAll");
    EXPECT_EQ(Table().selectionModel()->selectedRows().size(), 4);

    Click("RadioButtonAllCurves");
    ClickRow(1);
    EXPECT_EQ(Arrows(), std::pair(-1, -1));
    Store().LeftArrowTime = 0.5;
    Store().RightArrowTime = 1;
    dialogs.Choice("Delete ALL points between arrows?", "Yes");
    QTest::keyClick(&Table(), Qt::Key_Delete);
    EXPECT_LT(Store().Active().Count(), 4);
}

TEST_F(DataWindow, TheHighlightStaysOnTheArrowsSampleAtEitherEnd) {
    Open({{1, 2, 3, 4, 5}});
    Click("MenuItemDataWindow");
    const auto highlighted = [&] {
        std::vector<int> rows;
        for (const QModelIndex& row : Table().selectionModel()->selectedRows()) rows.push_back(row.row());
        return rows;
    };

    ClickRow(4);
    QTest::keyClick(&Table(), Qt::Key_Down);
    QTest::keyClick(&Table(), Qt::Key_Right);
    QWheelEvent wheel({20, 20}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Table().viewport(), &wheel);
    EXPECT_EQ(Arrows(), std::pair(4, -1));
    EXPECT_THAT(highlighted(), testing::ElementsAre(4));

    ClickRow(0);
    QTest::keyClick(&Table(), Qt::Key_Up);
    EXPECT_EQ(Arrows(), std::pair(0, -1));
    EXPECT_THAT(highlighted(), testing::ElementsAre(0));
}

TEST_F(DataWindow, DocksAndFloatsByMouseAndComesBackAsItWasLeft) {
    Click("MenuItemDataWindow");
    EXPECT_TRUE(Form().isFloating() && SampleInfoShown());

    const QWidget& dock = support::Find(*window, "PanelDock");
    DragTitleTo(dock.mapToGlobal(dock.rect().center()));
    EXPECT_FALSE(Form().isFloating() || SampleInfoShown());

    Restart();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Form().isVisible(); }));
    EXPECT_FALSE(Form().isFloating() || SampleInfoShown());

    DragTitleTo(window->mapToGlobal(QPoint(200, 200)));
    EXPECT_TRUE(Form().isFloating() && Form().isVisible() && SampleInfoShown());

    Form().close();
    EXPECT_FALSE(support::Find<QAction>(*window, "MenuItemDataWindow").isChecked());
}

}  // namespace
}  // namespace graph
