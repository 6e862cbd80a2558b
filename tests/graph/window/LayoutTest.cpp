#include "tests/graph/gradient/Survey.h"
#include "tests/graph/window/GraphWindow.h"
#include "tests/support/Layout.h"

namespace graph {
namespace {

/// Every window of Graph in every language, with a survey open: no text is cut off and nothing lies beyond a
/// window's edge.
class Layout : public GraphWindow, public testing::WithParamInterface<const char*> {
protected:
    Layout() {
        for (const char* module : {LanguageFileEnglish, LanguageFileSpanish, LanguageFileGerman}) {
            QFile::copy(support::ProgramPath(module), folder.Path(module));
        }
        Click(GetParam());
        support::AddSurvey(Store());
        Store().InfoPoints[0].LabelText = "Stop 1";
        State().RefreshGraphs();
    }

    void Check(QWidget& form) {
        QCoreApplication::processEvents();
        const QStringList clipped = support::ClippedTexts(form);
        EXPECT_TRUE(clipped.isEmpty()) << GetParam() << ":\n" << clipped.join('\n').toStdString();
    }

    /// Opens a dialog by `command`, looks at it and closes it.
    void CheckDialog(const QString& command, const QString& dialog) {
        dialogs.Expect(dialog, [this](QDialog& form) {
            Check(form);
            form.reject();
        });
        Click(command);
        EXPECT_TRUE(dialogs.Done()) << dialog.toStdString();
    }
};

TEST_P(Layout, NoTextIsCutOff) {
    Check(*window);

    CheckDialog("MenutItemGraphOptions1", "FormGraphOptions");
    CheckDialog("MenutItemPreferences", "FormOptions");
    CheckDialog("MenuItemFilterPoints", "FormFilter");
    CheckDialog("SaveAs1", "FormSave");
    CheckDialog("MenuItemOpenReport", "FormReportPrint");
    CheckDialog("ActionSyncCurves", "FormSyncCurves");
    CheckDialog("ActionDifference", "FormDifference");
    CheckDialog("ButtonHelp", "FormAbout");

    dialogs.Expect("FormMessageDlgBox", [this](QDialog& question) {
        Check(question);
        support::Click(question, "ButtonYes");
    });
    CheckDialog("MenuItemPrint", "FormPrintPreview");
    Store().SelectedInfoPoint = 0;
    CheckDialog("MenuItemPointInfo", "FormPointInfo");

    dialogs.Expect("FormReportPrint", [](QDialog& form) { support::Click(form, "ButtonPrint"); });
    dialogs.Expect("PrintDialogGraph", &QDialog::accept);
    dialogs.Expect("FormPrint", [this](QDialog& form) {
        Check(form);
        form.reject();
    });
    dialogs.Press("FormReportPrint", "ButtonClose");
    Click("MenuItemOpenReport");

    Click("MenuItemDataWindow");
    Check(support::Find(*window, "FormData"));

    dialogs.Expect("FormGradientWellInfo", [this](QDialog& form) {
        Check(form);
        support::Click(form, "ButtonOK");
    });
    Click("MenuItemCalculateGradients");
    Check(support::Find(*window, "FormGradient"));

    dialogs.File(folder.Write("foreign.txt", "Logger 5\nt;p;T\n0;1,5;20\n0,5;2,5;21\n"));
    CheckDialog("MenuItemOpenSpecial", "FormOpenSpecial");
    dialogs.File(support::SourcePath("examples/survey.rec"));
    dialogs.Expect("FormGetDateTimeFormat", [this](QDialog& form) {
        Check(form);
        form.reject();
    });
    Click("MenuItemAppend1");
    EXPECT_TRUE(dialogs.Done());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Layout, testing::Values("MenuItemEnglish", "MenuItemSpainsh", "MenuItemGerman"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

}  // namespace
}  // namespace graph
