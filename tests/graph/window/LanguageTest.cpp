#include <QCheckBox>
#include <QFileDialog>

#include "graph/store/DataFileReader.h"
#include "tests/graph/gradient/Survey.h"
#include "tests/graph/window/GraphWindow.h"
#include "tests/support/ScriptedPrompts.h"

namespace graph {
namespace {

using support::TextOf;

class Language : public GraphWindow {
protected:
    Language() {
        for (const char* module : {LanguageFileEnglish, LanguageFileSpanish, LanguageFileGerman}) {
            QFile::copy(support::ProgramPath(module), folder.Path(module));
        }
    }

    bool Checked(const QString& item) { return support::Find<QAction>(*window, item).isChecked(); }
};

TEST_F(Language, ASwitchChangesTheTextsKeepsTheWorkAndLasts) {
    support::AddSurvey(Store());
    Store().ZoomLevel = 2;
    Store().ZoomEnd = 3;
    State().Report.EditWellName = "North 7";
    State().RefreshGraphs();
    dialogs.Press("FormGradientWellInfo", "ButtonOK");
    Click("MenuItemCalculateGradients");

    Click("MenuItemGerman");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(TextOf(*window, "MenuItemOpen1"), "Datei öffnen");
    EXPECT_EQ(TextOf(*window, "ButtonTVD"), "TVD berechnen");
    EXPECT_EQ(TextOf(*window, "CheckBoxShiftOnDel"), "Beim Löschen nachrücken");
    EXPECT_EQ(QFileDialog::tr("Open"), "Öffnen");
    EXPECT_EQ(Store().PrintCurves[0].Title, "Gesamtdiagramm");
    EXPECT_FALSE(support::Find(*window, "FormGradient").isVisible());
    EXPECT_EQ(std::tuple(Store().RightArrowIndex, Store().ZoomEnd, State().Report.EditWellName),
              std::tuple(5, 3.0, "North 7"));

    Restart();
    EXPECT_EQ(TextOf(*window, "ButtonZoomOut"), "Verkleinern");
    EXPECT_TRUE(Checked("MenuItemGerman"));

    Click("MenuItemEnglish");
    EXPECT_TRUE(QTest::qWaitFor([&] { return TextOf(*window, "MenuItemOpen1") == "Open File"; }));
}

TEST_F(Language, AMissingModuleChangesNothingButTheSetting) {
    QFile::remove(folder.Path(LanguageFileSpanish));
    Click("MenuItemSpainsh");
    EXPECT_TRUE(Checked("MenuItemEnglish"));
    EXPECT_EQ(State().Prefs.Language, Spanish);
}

TEST_F(Language, ADataFileSavedInOneLanguageOpensInAnother) {
    support::AddSurvey(Store());
    State().RefreshGraphs();
    Click("MenuItemGerman");
    dialogs.Expect("FormSave", [&](QDialog& form) {
        support::Click(form, "ButtonAll");
        support::SetText(form, "EditFilename", folder.Path("saved.rec"));
        support::Find<QCheckBox>(form, "CheckBoxStartTime").setChecked(true);
        support::Click(form, "ButtonOK");
    });
    Click("SaveAs1");

    Click("MenuItemSpainsh");
    CurveStore read;
    support::ScriptedPrompts prompts;
    ASSERT_TRUE(ReadDataFile(read, folder.Path("saved.rec"), ReadMode::Open, State().Locale, prompts));
    EXPECT_EQ(read.CurveList().mid(1), Store().CurveList().mid(1));
    EXPECT_EQ(read.Active().Points, Store().Active().Points);
    EXPECT_DOUBLE_EQ(read.Active().StartDate, support::SampleStart);
}

}  // namespace
}  // namespace graph
