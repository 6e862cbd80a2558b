#include <QImage>

#include "graph/gradient/GradientFile.h"
#include "graph/gradient/window/ItemGrid.h"
#include "graph/store/CurveOptions.h"
#include "tests/graph/gradient/Survey.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

using support::SetText;
using support::TextOf;

constexpr char WellForm[] = "FormGradientWellInfo";

class GradientWindow : public GraphWindow {
protected:
    QWidget& Form() { return support::Find(*window, "FormGradient"); }
    platform::StringGrid& Grid(const QString& name = "StringGridGrad") {
        return support::Find<platform::StringGrid>(Form(), name);
    }

    int OpenSurvey(const QString& serialNumber) {
        const int curve = support::AddSurvey(Store());
        Store().GroupOf(curve)->SerialNumber = serialNumber;
        State().RefreshGraphs();
        return curve;
    }

    void Calculate() {
        dialogs.Press(WellForm, "ButtonOK");
        Click("MenuItemCalculateGradients");
    }

    QPoint ClickCell(int column, int row) {
        const QPoint centre = Grid().visualRect(Grid().model()->index(row, column)).center();
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, centre);
        return centre;
    }

    void ApplyKB(const QString& height) {
        dialogs.Expect(WellForm, [height](QDialog& form) {
            SetText(form, "EditRKB", height);
            support::Find<QAbstractButton>(form, "CheckBoxRKB").setChecked(true);
            support::Click(form, "ButtonOK");
        });
        support::Click(Form(), "ButtonWellInfo");
    }

    void InsertInterface() {
        ClickCell(GradColTVD, 2);
        SetText(Form(), "EditLg", "0.45");
        Click("ButtonPhaseChange");
    }
};

TEST_F(GradientWindow, ASurveyGoesFromItsStopsToTheReport) {
    OpenSurvey("123");
    State().Report.EditWellName = "North 7";
    EXPECT_FALSE(Enabled("MenuItemReopenGradients"));
    dialogs.Expect(WellForm, [](QDialog& form) {
        EXPECT_EQ(TextOf(form, "EditCustWell"), "North 7");
        EXPECT_EQ(TextOf(form, "EditSerialNum"), "123");
        SetText(form, "MemoCompanyID", "Wireline Ltd\nsecond line");
        SetText(form, "EditGaugeType", "Quartz");
        SetText(form, "EditRKB", "10");
        support::Find<ItemGrid>(form, "StringGridItems").SetItems(support::SurveyState().Well.Items);
        for (const char* button : {"CheckBoxRKB", "CheckBoxPerfs", "ButtonOK"}) support::Click(form, button);
    });
    Click("MenuItemCalculateGradients");
    EXPECT_TRUE(Enabled("MenuItemReopenGradients"));

    dialogs.File(folder.Write("well.txt", "md,tvd\n0,0\n1000,1000\n5000,4200\n"));
    Click("LMDShapeButtonOpenTVD");
    Click("ButtonTVD");
    EXPECT_EQ(Grid("StringGridPerfs").Cell(GradColPrimary, 0), "1885.000");
    EXPECT_FALSE(Enabled("ButtonPhaseChange"));
    InsertInterface();
    EXPECT_EQ(Grid().Cell(GradColTVD, 3), "2000.000");
    EXPECT_FALSE(Enabled("ButtonPhaseChange"));

    dialogs.Press("FormReportPrint", "ButtonClose");
    support::Click(Form(), "ButtonReport");
    EXPECT_FALSE(Form().isVisible());
    const TCorrespond& group = Store().CorrespondList[0];
    EXPECT_TRUE(group.GradientChecked);
    EXPECT_EQ(group.Gradient.Points.size(), 7);
    EXPECT_EQ(group.Gradient.ExtraPoints.size(), 1);
    EXPECT_EQ(group.MPP, "1885.000");
    EXPECT_EQ(group.FinalGradient, "4200.00");
    EXPECT_EQ(group.ToolType, "Quartz");
    EXPECT_EQ(State().Report.EditCompanyName, "Wireline Ltd");
    EXPECT_EQ(State().Report.StringGridItems[1][0], "Perf:");
}

TEST_F(GradientWindow, TooFewPointsAreRefused) {
    OpenSurvey("123");
    Store().LeftArrowIndex = 5;
    dialogs.Message("Create Gradient Points between the left and right arrows.");
    Click("MenuItemCalculateGradients");
    EXPECT_FALSE(Form().isVisible());
    EXPECT_FALSE(Store().CorrespondList[0].GradientChecked);
}

TEST_F(GradientWindow, EachGaugeKeepsItsOwnGradient) {
    const int first = OpenSurvey("A");
    Calculate();
    ApplyKB("10");
    InsertInterface();

    // The window stays open while it changes over to a second gauge.
    const int second = OpenSurvey("B");
    Store().Curves[second].Name = "Annulus";
    Store().RightArrowIndex = 2;
    Click("MenuItemCalculateGradients");
    ApplyKB("12");
    Store().ActiveCurve = first;
    Form().close();
    const std::vector<TCorrespond> stored = Store().CorrespondList;
    EXPECT_EQ(stored[0].SerialNumber + stored[1].SerialNumber, "AB");
    EXPECT_EQ(stored[0].Gradient.Points.size(), 7);
    EXPECT_EQ(stored[1].Gradient.Points.size(), 3);

    dialogs.Press(WellForm, "ButtonOK");
    Click("MenuItemReopenGradients");
    EXPECT_EQ(Grid().model()->headerData(GradColPrimary, Qt::Horizontal).toString(), "Pressure\npsi");
    EXPECT_EQ(Grid().Cell(GradColDepthMD, 0), "500.000");
    EXPECT_EQ(Grid().Cell(GradColDepthMD, 3), "Phase Change");
    Form().close();
    EXPECT_EQ(Store().CorrespondList, stored);
}

TEST_F(GradientWindow, TheGradientOfAClosedFileGoesToNoOther) {
    OpenSurvey("A");
    Calculate();
    Store().ResetAll();
    OpenSurvey("B");
    const std::vector<TCorrespond> before = Store().CorrespondList;
    Form().close();
    EXPECT_EQ(Store().CorrespondList, before);
}

TEST_F(GradientWindow, AGradientFileBecomesAGroupOfItsOwn) {
    OpenSurvey("A");
    const TCorrespond gauge = Store().CorrespondList[0];
    State().Report.EditCompanyName = "Ours";
    GradientState saved = support::SurveyWithInterface();
    saved.Well.SerialNum = "77";
    WriteGradientFile(folder.Path("well.grd"), saved);

    dialogs.File(folder.Path("well.grd")).Press(WellForm, "ButtonOK");
    Click("OpenSavedGradient1");
    EXPECT_EQ(State().Report.EditCompanyName, "Ours");
    EXPECT_THAT(Store().CurveList().mid(3), testing::ElementsAre("77_Temperature", "77_Pressure"));
    EXPECT_EQ(Store().ActiveCurve, 4);
    EXPECT_EQ(Store().CorrespondList[1].GradientTitle, "Pressure vs Depth  (SN: 77)");
    EXPECT_FALSE(Store().DataModified);

    dialogs.File(folder.Write("cut.grd", folder.Read("well.grd").left(900))).Message("cut.grd");
    Click("ButtonOpenGradient");
    dialogs.File(folder.Path("again"));
    Click("ButtonSaveGradient");
    EXPECT_EQ(folder.Read("again.grd"), folder.Read("well.grd"));

    Form().close();
    EXPECT_EQ(Store().CorrespondList[0], gauge);
    EXPECT_EQ(Store().CorrespondList[1].MPP, "1885.000");
}

TEST_F(GradientWindow, AFileAskedForWhileTheWindowIsOpenIsOpenedAtOnce) {
    OpenSurvey("A");
    Calculate();
    WriteGradientFile(folder.Path("well.grd"), support::SurveyWithInterface());
    dialogs.File(folder.Path("well.grd")).Press(WellForm, "ButtonOK");
    Click("OpenSavedGradient1");
    ASSERT_EQ(Store().CorrespondList.size(), 2);
    EXPECT_EQ(Store().CorrespondList[0].Gradient.Points.size(), 6);
    EXPECT_EQ(Grid().Cell(GradColDepthMD, 3), "Phase Change");

    // Nothing is left over for a later showing to open.
    Form().close();
    dialogs.Press(WellForm, "ButtonOK");
    Click("MenuItemReopenGradients");
    EXPECT_EQ(Store().CorrespondList.size(), 2);
}

TEST_F(GradientWindow, TheCurvesOfALoadedGradientDisturbNoDataAndCloseWithoutTrace) {
    WriteGradientFile(folder.Path("well.grd"), support::SurveyState());
    dialogs.File(folder.Path("well.grd")).Press(WellForm, "ButtonOK");
    Click("OpenSavedGradient1");
    Form().close();

    dialogs.File(folder.Write("run.rec", "Time Pressure Temperature\n0 1 2\n1 2 3\n"))
        .Message("Append file must have same number of columns as are open");
    Click("MenuItemAppend1");
    const int gauge = OpenSurvey("A");
    ApplyCurveOptions(Store(), CurrentCurveOptions(Store()));
    EXPECT_EQ(Store().TimeOrigin, Store().Curves[gauge].StartDate);

    Store().ActiveCurve = 1;
    Store().Curves[gauge].SerialNumber = "A";
    dialogs.Expect("FormSave", [](QDialog& form) {
        EXPECT_EQ(TextOf(form, "EditSerial"), "A");
        form.reject();
    });
    Click("SaveAs1");

    while (Store().HasCurves()) Store().CloseCurve(1);
    EXPECT_TRUE(Store().CorrespondList.empty());
}

TEST_F(GradientWindow, ADoubleClickEditsAValue) {
    OpenSurvey("123");
    Calculate();
    InsertInterface();
    for (const char* reply : {"deep", "1400"}) {
        EXPECT_EQ(Grid().Cell(GradColPrimary, 4), "1345.000");
        dialogs.Input(reply);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, ClickCell(GradColPrimary, 4));
    }
    SetText(Form(), "SpinEditDecPlaces", "0");
    EXPECT_EQ(Grid().Cell(GradColPrimary, 3), "1400");
}

TEST_F(GradientWindow, ALongSurveyIsSavedWhole) {
    OpenSurvey("123");
    Calculate();
    QByteArray survey = "Depth (md)      TVD\r\n";
    for (int md = 0; md <= 6000; md += 40) survey += QString("%1,%2\r\n").arg(md).arg(md / 2).toLatin1();
    dialogs.File(folder.Write("long.txt", survey)).File(folder.Path("copy"));
    for (const char* button : {"LMDShapeButtonOpenTVD", "ButtonTVD", "LMDShapeButtonSaveTVD"}) Click(button);
    EXPECT_EQ(Grid().Cell(GradColTVD, 5), "2495.000");
    EXPECT_EQ(folder.Read("copy.txt"), survey);
}

TEST_F(GradientWindow, SaveWritesTheTickedParts) {
    OpenSurvey("123");
    Calculate();
    const auto click = [&](const char* name) { support::Click(Form(), name); };
    dialogs.Message("Select which parts to include in the file");
    click("ButtonSave");

    dialogs.File(folder.Path("well")).File(folder.Path("graph"));
    for (const char* name : {"CheckBoxGradientInfo", "CheckBoxGraph", "ButtonSave"}) click(name);
    EXPECT_TRUE(folder.Read("well.txt").startsWith("Gradients:\r\n"));
    EXPECT_EQ(QImage(folder.Path("graph.jpg")).size(), support::Find(Form(), "PanelGradPaint").size());
}

}  // namespace
}  // namespace graph
