#include <gmock/gmock.h>

#include "graph/gradient/GradientTable.h"
#include "graph/gradient/Gradients.h"
#include "platform/text/Error.h"
#include "tests/graph/gradient/Survey.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

using support::SurveyState;
using support::SurveyWithInterface;
using testing::ElementsAre;

const platform::Locale Point;

std::vector<double> Column(const GradientPoints& points, double TGradientPoint::*field) {
    std::vector<double> values;
    for (const TGradientPoint& point : points) values.push_back(point.*field);
    return values;
}

auto Near(const std::vector<double>& values) {
    return testing::Pointwise(testing::DoubleNear(1e-9), values);
}

int InterfaceRow(const GradientState& state) {
    const auto found = std::ranges::find(state.Shown(), true, &TGradientPoint::PhaseChange);
    return found == state.Shown().end() ? -1 : static_cast<int>(found - state.Shown().begin());
}

TEST(Gradients, GasOverLiquidInADeviatedWell) {
    const GradientState state = SurveyWithInterface();
    const GradientTable table(state.Gradient, state, Point);
    EXPECT_THAT(table.Units(), ElementsAre("Point", "(ft)", "(ft)", "(ft)", "psi", "psi/ft", "DegC", "DegC/ft"));
    EXPECT_THAT(
        table.Rows(state.Shown(), state.RKBOffset),
        ElementsAre(GradientRow{"1", "490.000", "500.000", "500.000", "1000.000", "", "25.000", ""},
                    GradientRow{"2", "990.000", "1000.000", "1000.000", "1025.000", "0.050", "30.000", "0.010"},
                    GradientRow{"3", "1990.000", "2000.000", "1800.000", "1065.000", "0.050", "38.000", "0.010"},
                    GradientRow{"4", "", "Phase Change", "2000.000", "1075.000", "0.050", "40.000", "0.010"},
                    GradientRow{"5", "2990.000", "3000.000", "2600.000", "1345.000", "0.350", "46.000", "0.010"},
                    GradientRow{"6", "3990.000", "4000.000", "3400.000", "1705.000", "0.450", "54.000", "0.010"},
                    GradientRow{"7", "4990.000", "5000.000", "4200.000", "2065.000", "0.450", "62.000", "0.010"}));
    // 1065 psi and 37 degrees over 4500 ft of wire.
    EXPECT_THAT(table.Overall(), ElementsAre("Overall", "", "", "", "", "0.237", "", "0.008"));
    EXPECT_THAT(table.PerfRows(state.PerfPoints), ElementsAre(GradientRow{"1", "3900.000", "3700.000", "3800.000",
                                                                          "1885.000", "0.450", "58.000", "0.010"}));
}

TEST(Gradients, OnlyFlaggedPointsOfTheGroupBetweenTheArrowsCount) {
    CurveStore store;
    const int other = support::AddSurvey(store);
    const int pressure = support::AddSurvey(store);
    store.InfoPoints[8].GradientPoint = false;
    store.InfoPoints[9].CurveIndex = pressure + 1;
    store.SortInfoPoints();
    store.ActiveCurve = pressure + 1;
    store.LeftArrowIndex = 1;
    store.RightArrowIndex = 4;

    const TGradientCurve gradient = CalculateGradients(store).value();
    EXPECT_EQ(gradient.PrimaryName, "Pressure");
    EXPECT_THAT(Column(gradient.Points, &TGradientPoint::Primary), ElementsAre(1025, 1345, 1705));
    EXPECT_THAT(Column(gradient.Points, &TGradientPoint::PrimaryGradient), Near({0.16, 0.16, 0.36}));

    store.RightArrowIndex = 2;
    EXPECT_FALSE(CalculateGradients(store));
    store.ActiveCurve = other;
    EXPECT_THAT(Column(CalculateGradients(store).value().Points, &TGradientPoint::PrimaryGradient), Near({0, 0.04}));
    store.LeftArrowIndex = -1;
    EXPECT_FALSE(CalculateGradients(store));
}

TEST(Gradients, AMissingSampleNeverEntersAGradient) {
    CurveStore store;
    const int pressure = support::AddSurvey(store);
    store.Curves[pressure].Points[1].Value = NoValue;
    auto& temperatures = store.Curves[pressure + 1].Points;
    for (const int sample : {0, 2, 3, 5}) temperatures[sample].Value = NoValue;
    TGradientCurve gradient = CalculateGradients(store).value();
    EXPECT_THAT(Column(gradient.Points, &TGradientPoint::Primary), ElementsAre(1000, 1065, 1345, 1705, 2065));
    EXPECT_THAT(Column(gradient.Points, &TGradientPoint::Secondary), ElementsAre(30, 30, 54, 54, 54));

    for (TCurvePoint& sample : temperatures) sample.Value = NoValue;
    gradient = CalculateGradients(store).value();
    EXPECT_FALSE(gradient.HasSecondary);
    EXPECT_EQ(gradient.Points[0].Secondary, 0);
}

TEST(Gradients, OneCurveAtOneDepthHasNoGradient) {
    CurveStore store;
    support::AddGauge(store, {{10, 20}});
    for (const int sample : {0, 1}) support::AddInfoPoint(store, 1, sample).GradientPoint = true;
    store.LeftArrowIndex = 0;
    store.RightArrowIndex = 1;
    const TGradientCurve gradient = CalculateGradients(store).value();
    EXPECT_FALSE(gradient.HasSecondary);
    EXPECT_EQ(gradient.Points[1].PrimaryGradient, 0);
    EXPECT_EQ(gradient.OverallPrimary, 0);
}

TEST(Gradients, TheTvdTableIsInterpolatedAndEndsAtAnIncompleteRow) {
    GradientState state;
    for (const double depth : {-5, 0, 1000, 1500, 2500}) state.Gradient.Points.push_back({.Depth = depth});
    state.Tvd = {{"0", "0,5"}, {"1000", "950"}, {"2000", "1800"}, {" ", "2000"}, {"3000", "junk"}};
    EXPECT_TRUE(ApplyTvdTable(state, support::CommaLocale()));
    EXPECT_THAT(Column(state.Gradient.Points, &TGradientPoint::TVD), ElementsAre(-5, 0.5, 950, 1375, 2500));

    const GradientState before = state;
    EXPECT_THROW(ApplyTvdTable(state, Point), platform::Error);
    EXPECT_EQ(state, before);
    state.Tvd.clear();
    EXPECT_FALSE(ApplyTvdTable(state, Point));
}

TEST(Gradients, PerforationsGoOnFromThePointAboveThem) {
    GradientState state = SurveyState();
    state.Well.Items = {{{"Perf:", "50", "To", "150"},
                         {"Old Perfs", "800", "", "600"},
                         {"NonPerf", "x", "", ""},
                         {"Perf:", "2100", "To", "2100"},
                         {"Perf:", "4300", "To", "4500"}}};
    ApplyWellInfo(state, Point);
    Recalculate(state);
    EXPECT_THAT(Column(state.PerfPoints, &TGradientPoint::Primary), Near({980, 1010, 1080, 2155}));
    EXPECT_THAT(Column(state.PerfPoints, &TGradientPoint::Depth), ElementsAre(150, 800, 2100, 4500));
    EXPECT_EQ(state.Gradient.MinTVD, 100);
    EXPECT_EQ(state.Gradient.MaxPrimary, 2160);

    EditPoint(state, GradColPrimary, 5, 2105);
    Recalculate(state);
    EXPECT_NEAR(state.PerfPoints.back().Primary, 2205, 1e-9);

    state.Gradient.Points.resize(1);
    Recalculate(state);
    EXPECT_TRUE(state.PerfPoints.empty());
}

TEST(Gradients, TheSelectedRowProposesTheMeansAboveAndBelowIt) {
    GradientState state = SurveyWithInterface();
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0,9", "0,270"}, {2, "0,050", "0,417"}, {4, "0,150", "0,450"}, {6, "0,270", "10,0"}};
    for (const auto& [row, gas, liquid] : cases) {
        ProposeFluidGradients(state, row, support::CommaLocale());
        EXPECT_EQ(state.Gg, gas);
        EXPECT_EQ(state.Lg, liquid);
    }
}

TEST(Gradients, ANewInterfaceFollowsTheSelectedRowAndReplacesTheOld) {
    const std::pair<int, int> cases[] = {{0, 1}, {2, 3}, {3, -1}, {4, 4}, {5, 5}, {6, -1}};
    for (const auto& [selected, expected] : cases) {
        GradientState state = SurveyWithInterface();
        InsertPhaseChange(state, selected, Point);
        EXPECT_EQ(InterfaceRow(state), expected) << selected;
        EXPECT_EQ(state.Shown().size(), expected < 0 ? 6 : 7);
    }

    GradientState state = SurveyState();
    state.Gg = state.Lg = "0.3";
    InsertPhaseChange(state, 2, Point);
    EXPECT_NEAR(state.Shown()[3].TVD, 1800 + (1065 - 1345 + 800 * 0.4) / 0.1, 1e-6);
    state.Gradient.Points.resize(2);
    EXPECT_FALSE(InsertPhaseChange(state, 0, Point));
}

TEST(Gradients, AnEditChangesThePointInThatRow) {
    GradientState state = SurveyWithInterface();
    EXPECT_FALSE(IsEditable(state, GradColTVD, 3));
    EXPECT_FALSE(IsEditable(state, GradColTVD, 7));
    EXPECT_FALSE(IsEditable(state, GradColPrimaryGradient, 1));
    EditPoint(state, GradColDepthMD, 6, 5100);
    EXPECT_EQ(state.Gradient.Points[5].Depth, 5090);
    EXPECT_EQ(state.Gradient.Points[5].TVD, 4200);
    EXPECT_TRUE(state.Gradient.ExtraPoints.empty());
}

TEST(Gradients, TheRangesAreTensThatHoldEveryPoint) {
    const std::array<double, 4> cases[] = {{12.5, 47, 10, 50}, {30, 30, 30, 40}, {-15, 3, -20, 10}, {-7, -3, -10, 0}};
    for (const auto& [lowest, highest, min, max] : cases) {
        TGradientCurve gradient;
        gradient.Points = {{.Secondary = highest}, {.Secondary = lowest}};
        ComputeGraphRanges(gradient, {});
        EXPECT_EQ(gradient.MinSecondary, min);
        EXPECT_EQ(gradient.MaxSecondary, max);
    }
}

}  // namespace
}  // namespace graph
