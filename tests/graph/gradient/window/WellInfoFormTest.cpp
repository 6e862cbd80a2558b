#include <gmock/gmock.h>

#include <QComboBox>
#include <QTest>

#include "graph/gradient/window/ItemGrid.h"
#include "graph/gradient/window/WellInfoForm.h"
#include "tests/support/Files.h"
#include "tests/support/Widgets.h"

namespace graph {
namespace {

using support::Click;
using support::Find;
using testing::ElementsAre;

class WellInfoForm : public testing::Test {
protected:
    WellInfoForm() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    static QComboBox& ClickType(ItemGrid& grid, int row) {
        const QModelIndex cell = grid.model()->index(row, 0);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        return dynamic_cast<QComboBox&>(*grid.indexWidget(cell));
    }

    support::DialogScript dialogs;
    TFormGradientWellInfo form{nullptr, {}, support::PointLocale()};
    ItemGrid& items = Find<ItemGrid>(form, "StringGridItems");
    ItemGrid& items2 = Find<ItemGrid>(form, "StringGridItems2");
};

TEST_F(WellInfoForm, ATypeIsChosenFromAListAndBringsItsTo) {
    QComboBox& editor = ClickType(items, 1);
    editor.setCurrentIndex(editor.findText("Perf:"));
    QTest::keyClick(&editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(items.Cell(2, 1), "To");

    QTest::keyClick(&items, Qt::Key_Return);
    auto& again = dynamic_cast<QComboBox&>(*items.indexWidget(items.currentIndex()));
    EXPECT_EQ(again.currentText(), "Perf:");
    again.setCurrentIndex(0);
    EXPECT_THAT(items.Items()[1], ElementsAre("", "", "To", ""));

    ClickType(items2, 2).setCurrentText("PBTD:");
    Click(form, "ButtonOK");
    EXPECT_THAT(form.Info().Items2[2], ElementsAre("PBTD:", "", "", ""));
}

TEST_F(WellInfoForm, WhatIsToBeAppliedMustBeNumbers) {
    support::SetText(form, "EditRKB", "3,5");
    items.SetItems({{{"Perf:", "1000", "To", "x"}}});
    Click(form, "CheckBoxRKB");
    Click(form, "CheckBoxPerfs");
    dialogs.Message("RKB must be a number.").Message("Depth values for Perfs must be numbers.");
    Click(form, "ButtonOK");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget()->objectName(), "EditRKB");

    Click(form, "CheckBoxRKB");
    Click(form, "CheckBoxPerfs");
    QTest::keyClick(&Find(form, "MemoTitle"), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Info().Title, "title");
}

TEST_F(WellInfoForm, IsTealWithALighterKBBox) {
    const QImage picture = form.grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(49, 190, 206));
    auto& kb = Find<QWidget>(form, "CheckBoxRKB");
    const QPoint corner = kb.mapTo(&form, QPoint(kb.width() - 2, 1));
    EXPECT_EQ(picture.pixelColor(corner), QColor(103, 211, 222));
}

}  // namespace
}  // namespace graph
