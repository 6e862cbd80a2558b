#include <QLineEdit>
#include <QMenu>

#include "graph/window/GraphPane.h"
#include "tests/graph/window/GraphWindow.h"

namespace graph {
namespace {

using support::SetText;

/// Two curves of eleven samples, 0 to 10 hours.
class Graphs : public GraphWindow {
protected:
    Graphs() { Open({{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}}); }

    GraphPane& Full() { return support::Find<GraphPane>(*window, "PanelFullGraph"); }
    GraphPane& Zoomed() { return support::Find<GraphPane>(*window, "PanelZoomGraph"); }
    QString Text(const QString& name) { return support::TextOf(*window, name); }
    std::pair<int, int> Arrows() { return {Store().LeftArrowIndex, Store().RightArrowIndex}; }
    void Key(Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }

    /// Half way up the plot box, at this part of its width.
    static QPoint At(const GraphPane& pane, double part) {
        const QRect plot = pane.PlotRect();
        return {plot.left() + qRound(part * plot.width()), plot.top() + plot.height() * 55 / 100};
    }

    static void ClickAt(GraphPane& pane, double part, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&pane, button, {}, At(pane, part));
    }

    static void Drag(GraphPane& pane, double from, double to, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(&pane, Qt::LeftButton, keys, At(pane, from));
        QTest::mouseMove(&pane, At(pane, to));
        QTest::mouseRelease(&pane, Qt::LeftButton, keys, At(pane, to));
    }
};

TEST_F(Graphs, ClicksAndKeysMoveTheArrowsAndShowTheirSample) {
    ClickAt(Full(), 0.25);
    ClickAt(Zoomed(), 0.65, Qt::RightButton);
    EXPECT_EQ(Arrows(), std::pair(3, 7));
    Key(Qt::Key_Left);
    EXPECT_EQ(Arrows(), std::pair(3, 6));
    EXPECT_EQ(Text("LabelStatus"), " Sample: 7      Time: 6.00000000       Pressure: 16.000       Temperature: 56.000");

    support::Find(*window, "CheckBoxShiftOnDel").setFocus();
    Key(Qt::Key_Left);
    EXPECT_EQ(Arrows(), std::pair(3, 6));

    Store().Active().Points[6].Value = 99;
    State().RefreshGraphs();
    EXPECT_EQ(Text("EditValue1"), "99.000");

    Click("CheckBoxShiftOnDel");
    Full().setFocus();
    dialogs.Choice("Delete ALL points between arrows?", "Yes");
    Key(Qt::Key_Delete);
    EXPECT_THAT(support::Times(Store().Curves[2]), testing::ElementsAre(0, 1, 2, 7, 8, 9, 10));
    EXPECT_EQ(Text("EditValue1"), "");
    EXPECT_EQ(Text("LabelStatus"), "");
}

TEST_F(Graphs, SelectAllTakesEverySampleWhateverItsTimeOrValue) {
    Store().Active().Points[0].Value = NoValue;
    Store().Active().Points[10].Time = 9;
    Click("MenuItemSelectAll");
    EXPECT_EQ(Arrows(), std::pair(0, 10));
    Click("ActionResetRange");
    EXPECT_EQ(Arrows(), std::pair(-1, -1));
}

TEST_F(Graphs, InTheScopeAllCurvesTheArrowsAreTimes) {
    ClickAt(Full(), 0.25);
    Click("RadioButtonAllCurves");
    ClickAt(Full(), 0.5);
    Key(Qt::Key_Right);
    EXPECT_EQ(Arrows(), std::pair(-1, -1));
    EXPECT_EQ(std::pair(Store().LeftArrowTime, Store().RightArrowTime), std::pair(5.0, -1.0));

    Click("RadioButtonActiveCurve");
    EXPECT_FALSE(Enabled("ActionResetRange"));

    Click("RadioButtonAllCurves");
    ClickAt(Full(), 0.5);
    EXPECT_FALSE(Enabled("ButtonDeletePoints")) << "one time arrow deletes nothing";
    ClickAt(Full(), 0.7, Qt::RightButton);
    dialogs.Choice("Delete ALL points between arrows?", "Yes");
    Key(Qt::Key_Delete);
    for (const int curve : {1, 2}) {
        EXPECT_THAT(support::Times(Store().Curves[curve]), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    }
    EXPECT_THAT(support::Values(Store().Curves[2]), testing::ElementsAre(50, 51, 52, 53, 54, 58, 59, 60));
}

TEST_F(Graphs, TheLegendAndTheListChooseTheActiveCurve) {
    ClickAt(Full(), 0.25);
    QTest::mouseClick(&Full(), Qt::RightButton, {}, Full().LabelRect(2).center());
    EXPECT_EQ(Text("ComboBoxCurve"), "123_Temperature");
    EXPECT_EQ(Text("EditValue1"), "53.000");
    auto& menu = support::Find<QMenu>(*window, "PopupMenuGraph");
    EXPECT_TRUE(menu.isVisible());
    menu.close();

    SetText(*window, "ComboBoxCurve", "123_Pressure");
    EXPECT_EQ(Text("EditValue1"), "13.000");

    dialogs.Expect("FormGraphOptions", [](QDialog& dialog) { dialog.reject(); });
    QTest::mouseDClick(&Full(), Qt::LeftButton, {}, Full().LabelRect(2).center());
    EXPECT_EQ(Store().ActiveCurve, 2);
}

TEST_F(GraphWindow, TheSecondValueBesideAnArrowIsTheFirstOtherCurveOfTheGroup) {
    Open({{10, 11, 12, 13, 14}, {20, 21}, {30, 31, 32, 33, 34}});
    auto& full = support::Find<GraphPane>(*window, "PanelFullGraph");
    const auto atSample = [&](int sample) {
        const QRect plot = full.PlotRect();
        return QPoint(plot.left() + plot.width() * sample / 4, plot.center().y());
    };
    const auto secondValue = [&] {
        return support::Find<QWidget>(*window, "EditValue2").isHidden() ? QString("hidden")
                                                                        : support::TextOf(*window, "EditValue2");
    };
    QTest::mouseClick(&full, Qt::LeftButton, {}, atSample(1));
    EXPECT_EQ(secondValue(), "21.000");
    QTest::mouseClick(&full, Qt::LeftButton, {}, atSample(3));
    EXPECT_EQ(secondValue(), "hidden");

    support::AddInfoPoint(Store(), 1, 3);
    State().RefreshGraphs();
    Click("MenuItemInfoPoint");
    QTest::mouseClick(&full, Qt::LeftButton, {}, atSample(3));
    EXPECT_EQ(support::TextOf(*window, "LabelValue2"), "Extra: ");
    EXPECT_EQ(secondValue(), "33.000");
}

TEST_F(Graphs, ARubberBandZooms) {
    Drag(Full(), 0.25, 0.65, Qt::ShiftModifier);
    EXPECT_EQ(std::pair(Store().ZoomStart, Store().ZoomEnd), std::pair(2.0, 7.0));

    Click("MenuItemZoomIn");
    ClickAt(Zoomed(), 0.5);
    Drag(Zoomed(), 0.95, 0.45);
    EXPECT_EQ(std::pair(Store().ZoomStart, Store().ZoomEnd), std::pair(4.0, 7.0));
    EXPECT_EQ(Arrows(), std::pair(-1, -1));

    Click("MenuItemZoomOut");
    Click("MenuItemPoint");
    ClickAt(Zoomed(), 0.1);
    EXPECT_EQ(Arrows(), std::pair(3, -1));
    Click("MenuItemZoomReset");
    EXPECT_EQ(Store().ZoomEnd, 10);
}

TEST_F(Graphs, InfoPointsAreAddedEditedAndDeleted) {
    ClickAt(Full(), 0.25);
    dialogs.Press("FormPointInfo", "ButtonCancel1");
    Click("MenuItemPointInfo");
    EXPECT_TRUE(Store().InfoPoints.empty());

    dialogs.Expect("FormPointInfo", [](QDialog& form) {
        SetText(form, "EditDepth", "deep");
        support::Click(form, "ButtonOK1");
        EXPECT_EQ(support::TextOf(form, "EditDepth"), "0");
        SetText(form, "EditDepth", "1500.5");
        SetText(form, "MemoComments", "first\nstop");
        support::Click(form, "ButtonOK1");
    });
    QTest::mouseDClick(&Full(), Qt::LeftButton, {}, At(Full(), 0.25));
    TInfoPoint expected{Qt::black, 3, 1, 0, Store().InfoPoints.at(0).LabelY, "first\nstop", "1", 1500.5, true};
    EXPECT_EQ(Store().InfoPoints, std::vector{expected});

    Store().DataModified = false;
    dialogs.Expect("FormPointInfo", [](QDialog& form) {
        SetText(form, "EditDepth", "");
        support::Click(form, "ButtonOK1");
    });
    Click("MenuItemPointInfo");
    expected.Depth = 0;
    expected.GradientPoint = false;
    EXPECT_EQ(Store().InfoPoints, std::vector{expected});
    EXPECT_TRUE(std::exchange(Store().DataModified, false));

    support::AddInfoPoint(Store(), 2, 8);
    Click("MenuItemInfoPoint");
    ClickAt(Zoomed(), 0.7);
    EXPECT_EQ(Text("LabelStatus"), " Sample: 9       Time: 8.00000000       Temperature: 58.000");
    Key(Qt::Key_Delete);
    EXPECT_EQ(Store().InfoPoints, std::vector{expected});
    EXPECT_TRUE(Store().DataModified);

    dialogs.Press("FormPointInfo", "ButtonDelete");
    QTest::mouseDClick(&Full(), Qt::LeftButton, {}, At(Full(), 0.9));
    EXPECT_TRUE(Store().InfoPoints.empty());
    EXPECT_TRUE(support::Find<QAction>(*window, "MenuItemPoint").isChecked());
}

TEST_F(Graphs, TypingZeroOverTheProposedZeroMakesAGradientPoint) {
    ClickAt(Full(), 0.25);
    dialogs.Expect("FormPointInfo", [](QDialog& form) {
        auto& depth = support::Find<QLineEdit>(form, "EditDepth");
        depth.selectAll();
        QTest::keyClicks(&depth, "0");
        support::Click(form, "ButtonOK1");
    });
    Click("MenuItemPointInfo");
    EXPECT_TRUE(Store().InfoPoints.at(0).GradientPoint);
}

TEST_F(Graphs, PreferencesTakeEffectWhenConfirmed) {
    const auto fillIn = [](const char* button) {
        return [button](QDialog& form) {
            for (const char* name : {"RadioButtonRight", "RadioButtonRealTime", "RadioButtonDrawAll",
                                     "CheckBoxMoveZoom", "CheckBoxIAutoInfoLabel"}) {
                support::Click(form, name);
            }
            SetText(form, "SpinEditGraphLiimits", "20");
            SetText(form, "SpinEditLineWidth", "4");
            SetText(form, "SpinEditDecimalPlaces", "0");
            support::Click(form, button);
        };
    };
    const auto moveZoomColour = [](QDialog& form) {
        auto& box = support::Find<QWidget>(form, "CheckBoxMoveZoom");
        const QImage picture = box.grab().toImage();
        return picture.pixelColor(picture.width() - 2, picture.height() / 2);
    };
    dialogs.Expect("FormOptions", [&](QDialog& form) {
        EXPECT_EQ(moveZoomColour(form), QColor(83, 202, 215));
        fillIn("ButtonCancel")(form);
    });
    dialogs.Expect("FormOptions", fillIn("ButtonOK"));
    Click("MenutItemPreferences");
    EXPECT_EQ(State().Prefs, Preferences());
    Click("MenutItemPreferences");
    EXPECT_EQ(State().Prefs, (Preferences{true, true, DrawAllPoints, true, false, 50, 4, 1, true}));

    ClickAt(Full(), 0.25);
    EXPECT_EQ(std::pair(Store().ZoomStart, Store().ZoomEnd), std::pair(2.0, 4.0));
    EXPECT_THAT(Text("EditTime").toStdString(), testing::HasSubstr("11:00:00"));
}

}  // namespace
}  // namespace graph
