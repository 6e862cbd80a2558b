#include <gmock/gmock.h>

#include "graph/store/CurveStore.h"
#include "graph/store/Settings.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using support::AddGauge;
using support::AddInfoPoint;
using testing::ElementsAre;

TEST(CurveStore, ClosingACurveRenumbersAllThatRefersToLaterOnes) {
    CurveStore store;
    AddGauge(store, {{1, 1}, {2, 2}});
    AddGauge(store, {{3, 3}, {4, 4}});
    EXPECT_EQ(store.CurveList(),
              QStringList({"None", "123_Pressure", "123_Temperature", "123_Pressure 2", "123_Temperature 2"}));
    AddInfoPoint(store, 2, 0);
    AddInfoPoint(store, 4, 1);
    store.RememberedCurves.push_back(
        {.Title = "", .Curves = {1, 2, 3, 4}, .ScaleMax = {0, 1, 2, 3, 4}, .ScaleMin = {0, 1, 2, 3, 4}});
    store.LeftArrowIndex = 1;

    store.CloseCurve(2);
    EXPECT_THAT(store.CorrespondList[1].Curves, ElementsAre(2, 3));
    EXPECT_THAT(store.GraphScales[1].Curves, ElementsAre(1, 2));
    EXPECT_THAT(store.GraphScales[2].Curves, ElementsAre(3));
    EXPECT_THAT(store.RememberedCurves[0].ScaleMax, ElementsAre(0, 1, 3, 4));
    EXPECT_THAT(store.InfoPoints, ElementsAre(testing::Field(&TInfoPoint::CurveIndex, 3)));
    EXPECT_EQ(store.LeftArrowIndex, -1);

    // An emptied group keeps its place until it is the last one.
    store.CloseCurve(1);
    EXPECT_EQ(store.CorrespondList.size(), 2);
    store.CloseCurve(1);
    store.CloseCurve(1);
    EXPECT_TRUE(store.CorrespondList.empty());
    EXPECT_EQ(store.ActiveCurve, 0);
}

TEST(CurveStore, RegroupingSplitsByLengthAndLastTime) {
    CurveStore store;
    AddGauge(store, {{1, 2, 3}, {1, 2}, {1, 2, 3}, {1, 2}, {1, 2, 3}});
    store.Curves[5].Points.last().Time = 9;
    for (int pass = 0; pass < 2; ++pass) {
        store.RegroupCorrespond();
        ASSERT_EQ(store.CorrespondList.size(), 3);
        EXPECT_THAT(store.GroupOf(3)->Curves, ElementsAre(1, 3));
        EXPECT_THAT(store.GroupOf(4)->Curves, ElementsAre(2, 4));
        EXPECT_THAT(store.GroupOf(5)->Curves, ElementsAre(5));
    }
}

TEST(CurveStore, InfoPointsAreSortedBySelection) {
    CurveStore store;
    AddGauge(store, {{1, 2, 3}});
    AddInfoPoint(store, 1, 2, "first");
    AddInfoPoint(store, 1, 2, "second");
    AddInfoPoint(store, 1, 1, "early");
    for (const int selected : {0, 1, 2}) {
        CurveStore sorted = store;
        sorted.SelectedInfoPoint = selected;
        sorted.SortInfoPoints();
        EXPECT_EQ(sorted.SelectedPoint()->LabelText, store.InfoPoints[selected].LabelText);
    }
    store.SortInfoPoints();
    const auto label = [](const char* text) { return testing::Field(&TInfoPoint::LabelText, text); };
    EXPECT_THAT(store.InfoPoints, ElementsAre(label("early"), label("second"), label("first")));
}

TEST(CurveStore, RefreshWidensEmptyRangesPicksTheUnitAndKeepsAZoom) {
    for (const auto& [hours, factor] : {std::pair{1.001, 1}, {1.0, 60}, {1.0 / 60, 3600}, {0.0, 3600}}) {
        CurveStore store;
        AddGauge(store, {{5, 5}}, hours);
        EXPECT_EQ(store.ElapsedUnitFactor, factor);
        EXPECT_EQ(store.FullEnd, hours > 0 ? hours : 0.01);
    }

    CurveStore store;
    AddGauge(store, {{1, 2, 3}, {4, 5, 6}});
    store.Curves[1].ScaleMin = store.Curves[1].ScaleMax = 7;
    store.ZoomLevel = 3;
    store.ZoomEnd = 1;
    store.RefreshRanges();
    EXPECT_EQ(store.GraphScales[1].ZoomMinStack[1], 6);
    EXPECT_EQ(store.GraphScales[1].FullMax, 8);
    EXPECT_EQ(store.ZoomEnd, 1);
    store.ZoomResetPending = true;
    store.RefreshRanges();
    EXPECT_EQ(store.ZoomLevel, 1);
    EXPECT_EQ(store.ZoomEnd, 2);
}

TEST(CurveStore, MaximumReadingsFollowTheDataUnlessTyped) {
    CurveStore store;
    AddGauge(store, {{5865685, 5865000}, {10268637, 10268000}});
    AddGauge(store, {{12.5}});
    const platform::Locale locale = support::PointLocale();
    store.CorrespondList[0].MaxPressure = MaximumReading(store.Curves[1], locale);
    store.CorrespondList[0].MaxTemp = "85 DegC";
    store.CorrespondList[1].MaxPressure = store.CorrespondList[1].MaxTemp = "12.5";
    const CurveStore before = store;

    store.Curves[1].DataMax = 2518.25;
    store.Curves[2].DataMax = 84.5;
    store.Curves[3].DataMax = 7;
    store.FollowMaximumReadings(before, locale);
    EXPECT_EQ(store.CorrespondList[0].MaxPressure, "2518.25");
    EXPECT_EQ(store.CorrespondList[0].MaxTemp, "85 DegC") << "typed by the user";
    EXPECT_EQ(store.CorrespondList[1].MaxPressure, "7") << "a group of one curve";
    EXPECT_EQ(store.CorrespondList[1].MaxTemp, "7");
}

TEST(CurveStore, LimitsAreRoundedOutward) {
    const double cases[][4] = {
        {12.3, 87.6, 10, 90}, {12.3, 187.6, 0, 200}, {-5, 5, -6, 6}, {0, 10, 0, 11}, {-35.2, 48.9, -40, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundedOutward({c[0], c[1]}).Min, c[2]);
        EXPECT_EQ(RoundedOutward({c[0], c[1]}).Max, c[3]);
    }
    EXPECT_GT(RoundedOutward({-1.7e308, 1.7e308}).Max, 1e308);
}

TEST(Settings, ABadKeyTakesItsDefaultAndTheRestAreRead) {
    const support::TempFolder folder;
    folder.Write(SettingsFileName,
                 "[Graph_Visual]\nWidth=wide\nHeight=700\nShowData=true\nWindowState=wsMaximized\n"
                 "[Graph_Preferences]\nDrawSpeed=7\nLineWidth=0\nDecimalPlaces=4\nZoomMoveFlag=TRUE\n");
    EXPECT_EQ(ReadWindowLayout(OpenSettingsFile()), (WindowLayout{.Height = 700, .Maximized = true}));
    EXPECT_EQ(ReadPreferences(OpenSettingsFile()), (Preferences{.ZoomMoveFlag = true, .DecimalPlaces = 4}));
}

}  // namespace
}  // namespace graph
