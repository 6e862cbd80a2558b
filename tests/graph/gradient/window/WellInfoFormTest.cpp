#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

#include "common/Constants.h"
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

// A type shows whole in its cell, in the cell's editor and in the editor's list, and the headings show whole, in
// every language and after a change of font, at the form's size and shrunk as far as it goes.
TEST_F(WellInfoForm, EveryTypeShowsWhole) {
    const struct {
        const char* Module;
        int FontSize;  // pixels
    } cases[] = {
        {LanguageFileEnglish, 12}, {LanguageFileSpanish, 12}, {LanguageFileGerman, 12}, {LanguageFileGerman, 17}};
    for (const auto& [module, fontSize] : cases) {
        QTranslator words;
        ASSERT_TRUE(words.load(support::ProgramPath(module), {}, ""));
        QCoreApplication::installTranslator(&words);
        QCoreApplication::processEvents();
        QFont font = form.font();
        font.setPixelSize(fontSize);
        form.setFont(font);
        for (const QSize size : {form.sizeHint(), QSize(1, 1)}) {
            form.resize(size);
            QCoreApplication::processEvents();
            for (ItemGrid* grid : {&items, &items2}) {
                const std::string where = QString("%1 in %2 px, %3 wide, %4: ")
                                              .arg(module)
                                              .arg(fontSize)
                                              .arg(form.width())
                                              .arg(grid->objectName())
                                              .toStdString();
                const QHeaderView& headings = *grid->horizontalHeader();
                for (int column = 0; column < headings.count(); ++column) {
                    EXPECT_LE(headings.sectionSizeHint(column), headings.sectionSize(column))
                        << where << "heading " << column;
                }

                QComboBox& editor = ClickType(*grid, 0);
                for (int type = 0; type < editor.count(); ++type) {
                    const QString text = editor.itemText(type);
                    grid->SetCell(0, 1, text);
                    const QModelIndex cell = grid->model()->index(1, 0);
                    EXPECT_LE(grid->sizeHintForIndex(cell).width(), grid->visualRect(cell).width())
                        << where << "cell " << text.toStdString();

                    // The text's start stays in place when the end is shown, so nothing was scrolled out of view.
                    QLineEdit& line = *editor.lineEdit();
                    line.setText(text);
                    const auto startWhenShowing = [&line](int position) {
                        line.setCursorPosition(position);
                        line.grab();
                        line.setCursorPosition(0);
                        return line.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
                    };
                    const int startShown = startWhenShowing(0);
                    EXPECT_EQ(startWhenShowing(text.size()), startShown) << where << "editor " << text.toStdString();
                }
                // However long its text, the editor covers its whole cell.
                QTest::qWait(50);
                EXPECT_EQ(editor.width(), grid->visualRect(grid->model()->index(0, 0)).width()) << where << "editor";

                editor.showPopup();
                QAbstractItemView& list = *editor.view();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
                for (int type = 0; type < editor.count(); ++type) {
                    EXPECT_LE(list.sizeHintForIndex(list.model()->index(type, 0)).width(), list.viewport()->width())
                        << where << "list " << editor.itemText(type).toStdString();
                }
                editor.hidePopup();
                grid->CommitEditor();
            }
        }
        QCoreApplication::removeTranslator(&words);
    }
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
