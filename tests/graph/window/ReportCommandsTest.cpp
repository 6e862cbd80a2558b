#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>

#include "tests/graph/gradient/Survey.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

using support::Find;
using support::SetText;
using support::TextOf;
using testing::ElementsAre;

class ReportMenu : public GraphWindow {
protected:
    /// Expects the report form on this tab, does `work` in it and leaves it by `button`.
    void ExpectForm(ReportTab tab, const QString& button, const support::DialogScript::Answer& work = {}) {
        dialogs.Expect("FormReportPrint", [=](QDialog& form) {
            EXPECT_EQ(Find<QTabWidget>(form, "PageControl1").currentIndex(), static_cast<int>(tab));
            if (work) work(form);
            support::Click(form, button);
        });
    }

    void EditOptions(const QString& button, const support::DialogScript::Answer& work) {
        ExpectForm(ReportTab::Report, button, work);
        Click("MenuItemOpenReport");
    }

    void Choose(const QString& command, const QString& fileName) {
        dialogs.File(folder.Path(fileName));
        Click(command);
    }
};

TEST_F(ReportMenu, CloseStoresTheToolsAndTheSettingsAtOnceAndCancelNeither) {
    Open({{1, 2}});
    const auto type = [](QDialog& form) {
        SetText(form, "EditEngineer", "A. Smith");
        SetText(form, "EditToolType", "Quartz");
        SetText(form, "EditGradGraphHeading1", "Static survey");
        Find<QListWidget>(form, "CheckListBoxGrad").item(0)->setCheckState(Qt::Checked);
        EXPECT_FALSE(Find<QTabWidget>(form, "PageControlToolInfo").isTabVisible(1));
    };
    const TCorrespond before = Store().CorrespondList[0];
    EditOptions("ButtonCancel", type);
    EXPECT_EQ(Store().CorrespondList[0], before);
    EXPECT_FALSE(QFile::exists(folder.Path(SettingsFileName)));

    EditOptions("ButtonClose", type);
    const TCorrespond& tool = Store().CorrespondList[0];
    EXPECT_EQ(tool.ToolType, "Quartz");
    EXPECT_EQ(tool.GradientTitle, "Static survey");
    EXPECT_TRUE(tool.GradientChecked);
    Start();
    EXPECT_EQ(State().Report.EditEngineer, "A. Smith");
}

TEST_F(ReportMenu, EachGraphHasItsOwnOptionsAndOnlyARememberedOneItsChoiceOfCurves) {
    Open({{1, 2}, {3, 4}});
    dialogs.Input("Build-up");
    Click("MenutItemAddCurve");
    EditOptions("ButtonClose", [](QDialog& form) {
        support::Click(form, "CheckBoxShowLegend");
        SetText(form, "EditGraphHeader", "Whole run");

        SetText(form, "ComboBoxGraphs", "123");
        EXPECT_EQ(TextOf(form, "EditGraphHeader"), "123");
        EXPECT_FALSE(Find<QCheckBox>(form, "CheckBoxInclude").isChecked());
        EXPECT_FALSE(support::IsEnabled(form, "CheckListBoxCurves"));

        SetText(form, "ComboBoxGraphs", "Build-up");
        auto& curves = Find<QListWidget>(form, "CheckListBoxCurves");
        EXPECT_TRUE(curves.isEnabled());
        EXPECT_EQ(curves.item(0)->text(), "123_Pressure");
        curves.item(0)->setCheckState(Qt::Unchecked);
    });
    EXPECT_EQ(Store().PrintCurves[0].Title, "Whole run");
    EXPECT_FALSE(Store().PrintCurves[0].ShowLegend);
    EXPECT_TRUE(Store().PrintCurves[1].ShowLegend);
    EXPECT_THAT(Store().RememberedCurves.at(0).Curves, ElementsAre(2));
}

TEST_F(ReportMenu, TheOptionsComeBackAfterACancelledPrintDialogAndAfterThePreview) {
    Open({{1, 2}, {3, 4}});
    ExpectForm(ReportTab::Report, "ButtonPrint");
    dialogs.Expect("PrintDialogGraph", &QDialog::reject);
    ExpectForm(ReportTab::Report, "ButtonPrint");
    dialogs.Expect("PrintDialogGraph", &QDialog::accept).Expect("FormPrint", &QDialog::reject);
    EditOptions("ButtonClose", {});
}

TEST_F(ReportMenu, AnOpenGradientReachesTheReportOnlyIfItsWindowIsClosedFirst) {
    support::AddSurvey(Store());
    State().RefreshGraphs();
    dialogs.Expect("FormGradientWellInfo", [](QDialog& form) {
        SetText(form, "EditCustWell", "North 7");
        support::Click(form, "ButtonOK");
    });
    Click("MenuItemCalculateGradients");

    dialogs.Choice("Gradient window should be closed first", "Ignore");
    EditOptions("ButtonCancel", [](QDialog& form) { EXPECT_EQ(TextOf(form, "EditWellName"), "well name"); });
    dialogs.Choice("Gradient window should be closed first", "Close");
    EditOptions("ButtonCancel", [](QDialog& form) { EXPECT_EQ(TextOf(form, "EditWellName"), "North 7"); });
    EXPECT_FALSE(Find(*window, "FormGradient").isVisible());
}

TEST_F(ReportMenu, EachImportShowsWhatItsExportWrote) {
    Open({{1, 2}});
    State().Report.EditHeading = "Fall-off";
    State().Report.EditWellName = "North 7";
    Store().CorrespondList[0].SerialNumber = "456";
    Choose("MenuItemPrintoutSelections", "client");
    Choose("MenuItemExportWellInfo", "north");
    Choose("MenuInfoExportToolInfo", "quartz");
    State().Report = {};
    Store().CorrespondList[0].SerialNumber.clear();

    dialogs.File(folder.Path("client.stp"));
    ExpectForm(ReportTab::Report, "ButtonCancel",
               [](QDialog& form) { EXPECT_EQ(TextOf(form, "EditHeading"), "Fall-off"); });
    Click("PrintoutSetup1");

    dialogs.File(folder.Path("north.well"));
    ExpectForm(ReportTab::WellInfo, "ButtonCancel");
    Click("MenuItemImportWellInfo");
    EXPECT_EQ(State().Report.EditWellName, "North 7");

    dialogs.File(folder.Path("quartz.tool")).Message("Tool Info imported");
    ExpectForm(ReportTab::ToolInfo, "ButtonCancel",
               [](QDialog& form) { EXPECT_EQ(TextOf(form, "EditSNTool"), "456"); });
    Click("MenuItemImportToolInfo");
    EXPECT_EQ(State().InitialDirectory(), folder.Path());
}

TEST_F(ReportMenu, ADamagedSetupIsReportedAndTheFormStillOpens) {
    dialogs.File(folder.Write("cut.stp", "-report-\nFALSE\n")).Message("File is invalid");
    ExpectForm(ReportTab::Report, "ButtonCancel");
    Click("PrintoutSetup1");
    EXPECT_FALSE(State().Report.CheckBoxCover);
}

TEST_F(ReportMenu, AWaitingToolFileGoesToTheNextDataFileThatOpens) {
    const QString waiting = folder.Write(ToolInfoFileName, "Quartz\r\n789\r\n");
    const QString data = folder.Write("gauge.rec", "Time Pressure\r\nHours psi\r\n0 1\r\n1 2\r\n");
    dialogs.File(data).Press("FormGraphOptions", "ButtonCancel1");
    Click("MenuItemOpen1");
    EXPECT_TRUE(QFile::exists(waiting));

    dialogs.File(data).Press("FormGraphOptions", "ButtonOK1");
    Click("MenuItemOpen1");
    EXPECT_FALSE(QFile::exists(waiting));
    EXPECT_EQ(Store().CorrespondList.at(0).ToolType, "Quartz");
    EXPECT_EQ(Store().Active().SerialNumber, "789");
}

}  // namespace
}  // namespace graph
