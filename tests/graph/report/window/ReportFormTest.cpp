#include <gmock/gmock.h>

#include <QCheckBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "graph/gradient/GradientGroups.h"
#include "graph/report/Elevations.h"
#include "graph/report/window/FieldControls.h"
#include "graph/report/window/ProgramGrid.h"
#include "graph/report/window/ReportForm.h"
#include "tests/graph/report/ChangedOptions.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"
#include "tests/support/Widgets.h"

namespace graph {
namespace {

using namespace support;
using testing::ElementsAre;

class ReportForm : public testing::Test {
protected:
    TFormReportPrint& Show(ReportTab tab = ReportTab::Report, const ReportOptions& options = {}) {
        form.emplace(nullptr, options, store, PointLocale(), tab);
        form->show();
        return *form;
    }

    static ReportOptions AllChanged() {
        ReportOptions options =
            ChangedOptions(KeptIn::Setup, ChangedOptions(KeptIn::WellFile, ChangedOptions(KeptIn::Nothing)));
        options.FontDialog1 = "Arial";
        return options;
    }

    bool Checked(const QString& name) { return Find<QCheckBox>(*form, name).isChecked(); }

    TempFolder folder;
    DialogScript dialogs;
    CurveStore store;
    std::optional<TFormReportPrint> form;
};

TEST_F(ReportForm, CloseKeepsEveryField) {
    ShowOptions(Show(), AllChanged());
    Click(*form, "ButtonClose");
    EXPECT_TRUE(form->SettingsKept() && !form->PrintRequested());
    EXPECT_EQ(form->Options(), AllChanged());
}

TEST_F(ReportForm, CancelAndTheCloseBoxTakeBackAllButThePrintingChoices) {
    ReportOptions expected;
    expected.StringGridItems[0] = {"Perf:", "1", "To", "2"};
    expected.StringGridItems[5] = {"Plug:", "3"};
    const ReportOptions before = expected;
    expected.CheckBoxPoints = expected.CheckBoxPrintColor = expected.CheckBoxShowSN = false;
    expected.RadioButtonPortrait = true;
    for (int* number : {&expected.SpinEditDecimal, &expected.SpinEditPoints, &expected.SpinEditMarginT,
                        &expected.SpinEditMarginB, &expected.SpinEditMarginL, &expected.SpinEditMarginR}) {
        ++*number;
    }

    for (const bool closeBox : {false, true}) {
        ShowOptions(Show(ReportTab::Report, before), AllChanged());
        closeBox ? void(form->close()) : Click(*form, "ButtonCancel");
        EXPECT_FALSE(form->SettingsKept());
        EXPECT_EQ(form->Options(), expected);
    }
}

TEST_F(ReportForm, SelectAllTicksTheTabOnShowAndAMasterItsDependents) {
    Show(ReportTab::Report, AllChanged());
    Click(*form, "ButtonSelectAll");
    EXPECT_TRUE(Checked("CheckBoxPrintColor"));
    EXPECT_FALSE(Checked("CheckBoxShowSN") || Checked("CheckBoxPhone"));

    Click(*form, "CheckBoxPressure");
    Click(*form, "CheckBoxPAccuracy");
    EXPECT_TRUE(Checked("CheckBoxPressure") && Checked("CheckBoxPressureRating") && Checked("CheckBoxPResolution"));
    EXPECT_FALSE(Checked("CheckBoxPAccuracy") || Checked("CheckBoxTAccuracy"));
}

TEST_F(ReportForm, LeavingAnElevationWorksOutTheDifference) {
    Show(ReportTab::WellInfo).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    const std::array<const char*, 3> cases[] = {{"1250.5", "1240", "10.5"}, {"1250.1", "1250", "0.1"},
                                                {"1", "3.25", "-2.25"},     {"1250 m", "1240", "old"},
                                                {"", "1240", "old"},        {"1/2", "1240", ""}};
    for (const auto& [kellyBushing, casingFlange, expected] : cases) {
        SetText(*form, "EditKBCF", "old");
        Find(*form, "EditCF").setFocus();
        SetText(*form, "EditKB", kellyBushing);
        SetText(*form, "EditCF", casingFlange);
        Find(*form, "EditField").setFocus();
        EXPECT_EQ(TextOf(*form, "EditKBCF"), expected) << kellyBushing;
    }
    EXPECT_EQ(ElevationDifference("1250,15", "1250", CommaLocale()), "0,15");
    EXPECT_EQ(ElevationDifference("1.250", "1240", CommaLocale()), "");
    EXPECT_EQ(ElevationDifference("1,250", "1240", PointLocale()), std::nullopt);
}

TEST_F(ReportForm, TheToolsAreTheFirstTwoGroupsWithCurves) {
    store.AddGroup();
    for (int gauge = 0; gauge < 3; ++gauge) AddGauge(store, {{1, 2}});
    store.CorrespondList[2].MaxTemp = "80";
    store.CorrespondList[2].Program[1][2] = "5 sec";
    Show(ReportTab::ToolInfo);
    EXPECT_EQ(TextOf(*form, "EditMaxTemp2"), "80");

    SetText(*form, "EditSNTool2", "456");
    EXPECT_EQ(TextOf(*form, "EditSN2"), "456");
    EXPECT_EQ(Find<QTabWidget>(*form, "PageControlToolTest").tabText(1), "SN: 456");
    SetText(*form, "EditToolDepth", "1500 m");
    Find<ProgramGrid>(*form, "StringGrid2").verticalHeader()->moveSection(0, 2);

    form->StoreGroups(store.CorrespondList);
    const std::vector<TCorrespond>& groups = store.CorrespondList;
    EXPECT_EQ(groups[1].ToolDepth, "1500 m");
    EXPECT_THAT((std::array{groups[1].SerialNumber, groups[2].SerialNumber, groups[3].SerialNumber}),
                ElementsAre("123", "456", "123"));
    EXPECT_THAT(std::span(groups[2].Program[0]).first(4), ElementsAre("Step", "0", "1", "2"));
    EXPECT_THAT(std::span(groups[2].Program[1]).first(4), ElementsAre("Sample Rate", "5 sec", "", "1 sec"));
}

TEST_F(ReportForm, ALoadedGradientIsNoSecondTool) {
    AddGauge(store, {{1, 2}});
    GradientState gradient;
    gradient.Well.SerialNum = "789";
    AddGradientGroup(store, gradient);
    Show(ReportTab::ToolInfo);
    EXPECT_FALSE(Find<QTabWidget>(*form, "PageControlToolInfo").isTabVisible(1));
    EXPECT_FALSE(Find<QTabWidget>(*form, "PageControlToolTest").isTabVisible(1));
}

TEST_F(ReportForm, ALoadedLogoIsShownAndOutlastsCancelButAFontDoesNot) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(folder.Path("logo.jpg"));
    const auto loadLogo = [this](const QString& path) {
        dialogs.File(path);
        Click(*form, "ImageLoadPic");
        return Checked("CheckBoxLogo");
    };
    Show(ReportTab::Report, AllChanged());
    EXPECT_FALSE(loadLogo(folder.Write("damaged.jpg", "no picture")));
    EXPECT_TRUE(loadLogo(folder.Path("logo.jpg")));
    dialogs.Expect("FontDialog1", [](QDialog& dialog) {
        static_cast<QFontDialog&>(dialog).setCurrentFont(QFont("Liberation Serif"));
        dialog.accept();
    });
    Click(*form, "ButtonFont");
    EXPECT_EQ(Find(*form, "EditHeading").font().family(), "Liberation Serif");

    Click(*form, "ButtonCancel");
    EXPECT_EQ(form->Options().LogoFileName, folder.Path("logo.jpg"));
    EXPECT_EQ(form->Options().FontDialog1, "Arial");
    Click(*form, "ButtonClose");
    EXPECT_EQ(form->Options().FontDialog1, "Liberation Serif");
}

}  // namespace
}  // namespace graph
