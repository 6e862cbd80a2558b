#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Grid.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

using support::Find;
using support::SetText;
using support::TextOf;
using testing::ElementsAre;

class FileMenu : public GraphWindow {
protected:
    void EditOptions(const std::function<void(QDialog&)>& edit, const QString& button = "ButtonOK1") {
        dialogs.Expect("FormGraphOptions", [=](QDialog& form) {
            edit(form);
            support::Click(form, button);
        });
    }

    static int Side(QDialog& form) { return Find<platform::RadioGroup>(form, "RadioGroupScale").ItemIndex(); }
};

TEST_F(FileMenu, OpensTheFileNamedOnTheCommandLine) {
    QFile::copy(support::SourcePath("examples/survey.rec"), folder.Path("my survey.rec"));
    dialogs.Expect("FormGetDateTimeFormat", [](QDialog& form) {
        EXPECT_EQ(TextOf(form, "LabelThisDateTime"), "2024/03/15 08:00:00");
        EXPECT_EQ(TextOf(form, "ComboBoxDate"), "yyyy/MM/dd");
        support::Click(form, "ButtonOK");
    });
    EditOptions([](QDialog& form) {
        EXPECT_EQ(TextOf(form, "ComboBoxScale"), "kPa");
        EXPECT_EQ(Side(form), 0);
        EXPECT_FALSE(support::IsEnabled(form, "EditLimitsFrom"));
        Find<QTimeEdit>(form, "TimePicker1").setTime({9, 30});
    });
    EditOptions([](QDialog& form) {
        EXPECT_EQ(Side(form), 1);
        EXPECT_EQ(Find<QTimeEdit>(form, "TimePicker1").time(), QTime(9, 30));
    });
    window = std::make_unique<TForm1>(Startup{support::PointLocale(), {folder.Path("my"), "survey.rec"}, {}, {}});

    ASSERT_TRUE(QTest::qWaitFor([&] { return Store().HasCurves(); }));
    EXPECT_THAT(Store().CurveList(), ElementsAre("None", "40217_Pressure", "40217_Temperature"));
    EXPECT_EQ(Store().InfoPoints.size(), 10);
    EXPECT_EQ(State().Report.EditTestDate, "03/15/2024 09:30:00");
    EXPECT_EQ(window->windowTitle(), "Graph 1.643 // my survey.rec");
    EXPECT_TRUE(Enabled("SaveAs1"));
}

TEST_F(FileMenu, OpensAppendsAndCloses) {
    const QString path = folder.Write("run.rec", "0 1 2\n1 3 4\n");
    Open({{1, 2}});
    Click("MenuItemCloseAllData1");
    dialogs.File(path).Press("FormGraphOptions", "ButtonOK1").Press("FormGraphOptions", "ButtonCancel1");
    Click("MenuItemOpen1");
    EXPECT_FALSE(Store().HasCurves());

    dialogs.File(path).Press("FormGraphOptions", "ButtonOK1").Press("FormGraphOptions", "ButtonOK1").File(path);
    Click("MenuItemOpen1");
    Click("MenuItemAppend1");
    EXPECT_EQ(Store().FullEnd, 2);
    EXPECT_EQ(window->windowTitle(), "Vestra - Graph 1.643 - run.rec // run.rec");

    Click("MenuItemCloseData1");
    EXPECT_THAT(support::Values(Store().Active()), ElementsAre(2, 4, 2, 4));
    dialogs.File(path).Message("Append file must have same number of columns as are open");
    Click("MenuItemAppend1");

    dialogs.Choice("All changes will be lost if not saved, Close anyway?", "Cancel").Choice("Close anyway?", "Close");
    Click("MenuItemCloseAllData1");
    EXPECT_TRUE(Store().HasCurves());
    Click("MenuItemCloseAllData1");
    EXPECT_FALSE(Enabled("MenuItemAppend1"));
}

TEST_F(FileMenu, OpensUsingATemplate) {
    dialogs.File(folder.Write("foreign.txt", "Logger 5\nt;p;T\n0;1,5;20\n0,5;2,5;21\n\n"));
    dialogs.Expect("FormOpenSpecial", [](QDialog& form) {
        const auto& grid = Find<platform::StringGrid>(form, "StringGridRead");
        support::Click(form, "ButtonOK1");
        SetText(form, "ComboBoxDecimalSeparator", ",");
        support::Click(form, "ButtonApply");
        EXPECT_EQ(grid.Cell(1, 2), "1,5");
        const QHeaderView& rows = *grid.verticalHeader();
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, {5, rows.sectionViewportPosition(2) + 5});
        support::Click(form, "ButtonOK1");
    });
    dialogs.Message("is not a number").Press("FormGraphOptions", "ButtonOK1").Press("FormGraphOptions", "ButtonOK1");
    Click("MenuItemOpenSpecial");
    EXPECT_THAT(Store().CurveList(), ElementsAre("None", "_Unknown", "_Unknown 2"));
    EXPECT_THAT(Store().Active().Points, ElementsAre(TCurvePoint{1.5, 0}, TCurvePoint{2.5, 0.5}));
}

TEST_F(FileMenu, GraphInfoSetsTheLimitsOfAWholeAxis) {
    Open({{12, 87}});
    Open({{5, 6}});
    const CurveStore before = Store();
    EditOptions([](QDialog& form) { SetText(form, "EditName1", "other"); }, "ButtonCancel1");
    Click("MenutItemGraphOptions1");
    EditOptions([](QDialog& form) { SetText(form, "EditLimitsTo", "high"); });
    Click("MenutItemGraphOptions1");
    EXPECT_TRUE(Store().Curves == before.Curves);

    EditOptions([](QDialog& form) { SetText(form, "EditLimitsTo", "50.5"); });
    Click("MenutItemGraphOptions1");
    EXPECT_EQ(Store().Curves[1].ScaleMax, 50.5);
    EXPECT_EQ(Store().GraphScales[1].FullMax, 50.5);
}

TEST_F(FileMenu, GraphInfoMovesACurveToAnotherAxis) {
    Open({{12, 87}, {1, 2}});
    EditOptions([](QDialog& form) {
        SetText(form, "ComboBoxScale", "DegC");
        EXPECT_EQ(Side(form), 1);
        EXPECT_EQ(TextOf(form, "EditLimitsTo"), "3");
        Find<QComboBox>(form, "ComboBoxScale").setCurrentIndex(0);
        EXPECT_EQ(TextOf(form, "ComboBoxScale"), "");
        EXPECT_FALSE(support::IsEnabled(form, "EditLimitsTo"));
        SetText(form, "ComboBoxScale", "psi abs");
        SetText(form, "EditCurveName1", "Top gauge");
        Find<QDateEdit>(form, "DatePicker1").setDate({2024, 3, 14});
    });
    Click("MenutItemGraphOptions1");
    EXPECT_EQ(Store().CurveList().at(1), "123_Top_gauge");
    EXPECT_EQ(Store().Active().Units, "psi_abs");
    EXPECT_TRUE(Store().GraphScales[1].Curves.empty());
    EXPECT_EQ(Store().Curves[2].StartDate, support::SampleStart - 1);
    EXPECT_EQ(Store().TimeOrigin, support::SampleStart - 1);
    EXPECT_EQ(Store().CorrespondList[0].StartTime, "03/14/2024 08:00:00");

    dialogs.Press("FormGraphOptions", "ButtonOK1");
    Click("MenutItemGraphOptions1");
    ASSERT_EQ(Store().GraphScales.size(), 4);
    EXPECT_EQ(Store().GraphScales[3].Units, "psi abs");
    EXPECT_THAT(Store().GraphScales[3].Curves, ElementsAre(1));
}

}  // namespace
}  // namespace graph
