#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "platform/text/Error.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Messages.h"
#include "tests/support/Files.h"
#include "tests/support/Widgets.h"

namespace platform {
namespace {

// To the control that has the focus, as a key typed by the user goes.
support::DialogScript::Answer Key(Qt::Key key) {
    return [key](QDialog& dialog) { QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key); };
}

TEST(Dialogs, EnterIsTheFirstButtonAndEscapeOrTheCloseBoxTheSecond) {
    support::DialogScript dialogs;
    dialogs.Expect("FormMessageDlgBox", Key(Qt::Key_Return))
        .Expect("FormMessageDlgBox", Key(Qt::Key_Escape))
        .Expect("FormMessageDlgBox", &QDialog::close);
    for (const bool first : {true, false, false}) EXPECT_EQ(AskChoice(nullptr, "Which?", "Full", "Zoom"), first);

    dialogs.Expect("FormMessageDlgBox", Key(Qt::Key_Return)).Expect("FormMessageDlgBox", Key(Qt::Key_Space));
    for (const bool first : {false, false}) {
        EXPECT_EQ(AskChoice(nullptr, "Erase?", "Yes", "No", EnterPresses::Second), first);
    }

    dialogs.Input(" 12 ").Expect("FormInput", Key(Qt::Key_Return)).Expect("FormInput", Key(Qt::Key_Escape));
    EXPECT_EQ(InputString(nullptr, "Gain"), " 12 ");
    EXPECT_EQ(InputString(nullptr, "Gain"), "");
    EXPECT_EQ(InputString(nullptr, "Gain", "5"), std::nullopt);
}

TEST(Dialogs, ALongMessageMakesTheDialogGrow) {
    support::DialogScript dialogs;
    dialogs.Expect("FormMessageBox", [](QDialog& dialog) {
        const auto& label = support::Find<QLabel>(dialog, "LabelMessage");
        EXPECT_GT(dialog.height(), 100);
        EXPECT_GE(label.height(), label.heightForWidth(label.width()));
        dialog.accept();
    });
    ShowMessageBox(nullptr, QString("Many words. ").repeated(40));
}

TEST(Dialogs, TheGuardShowsAnErrorWithoutTheHourglass) {
    support::DialogScript dialogs;
    dialogs.Expect("FormMessageBox", [](QDialog& dialog) {
        EXPECT_EQ(support::TextOf(dialog, "LabelMessage"), "Größe");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        dialog.accept();
    });
    const BusyCursor busy;
    EXPECT_FALSE(RunGuarded(nullptr, [] { throw Error("Größe"); }));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
}

TEST(FileDialogs, AddTheExtensionAndAskBeforeOverwriting) {
    const support::TempFolder folder;
    support::DialogScript dialogs;
    FileRequest request{"Data files (*.rec)|*.rec|any files (*.*)|*.*", "rec", "../SN 1.5", folder.Path()};
    dialogs.Expect("QFileDialog", &QDialog::accept);
    EXPECT_EQ(AskSaveFile(nullptr, request).value().Path, folder.Path("__SN 1.5.rec"));

    folder.Write("job.rec", "old");
    request.ProposedName = "job";
    dialogs
        .Expect("QFileDialog",
                [](QDialog& dialog) {
                    dialog.accept();
                    dialog.reject();
                })
        .Expect("QMessageBox", Key(Qt::Key_Escape));
    EXPECT_FALSE(AskSaveFile(nullptr, request));
}

}  // namespace
}  // namespace platform
