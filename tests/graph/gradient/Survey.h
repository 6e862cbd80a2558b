#pragma once

#include "graph/gradient/Gradients.h"
#include "tests/support/Curves.h"

// A column worked out by hand: gas of 0.05 psi/ft over liquid of 0.45 psi/ft, which meet at a TVD of 2000 ft and
// 1075 psi. The temperature is 20 + 0.01 * TVD. The Kelly bushing is 10 ft high, and below 1000 ft the well gains
// 0.8 ft of TVD for each foot, so the six stops lie at a TVD of 500, 1000, 1800, 2600, 3400 and 4200 ft.
namespace support {

/// Adds a gauge with a gradient point on each stop and the arrows around them. Returns its pressure curve.
inline int AddSurvey(graph::CurveStore& store) {
    const int curve = AddGauge(store, {{1000, 1025, 1065, 1345, 1705, 2065}, {25, 30, 38, 46, 54, 62}});
    int sample = 0;
    for (const double depth : {490, 990, 1990, 2990, 3990, 4990}) {
        graph::TInfoPoint& point = AddInfoPoint(store, curve, sample++);
        point.Depth = depth;
        point.GradientPoint = true;
    }
    store.LeftArrowIndex = 0;
    store.RightArrowIndex = 5;
    return curve;
}

/// The survey with its offset, its TVD table and a perforation from 3700 to 3900 ft applied.
inline graph::GradientState SurveyState() {
    graph::CurveStore store;
    AddSurvey(store);
    graph::GradientState state;
    state.Gradient = graph::CalculateGradients(store).value_or(graph::TGradientCurve());
    state.Well.RKB = "10";
    state.Well.ApplyRKB = state.Well.IncludePerfs = true;
    state.Well.Items[0] = {"Casing:", "0", "To", "5100"};
    state.Well.Items[1] = {"Perf:", "3700", "To", "3900"};
    state.Tvd = {{"0", "0"}, {"1000", "1000"}, {"5000", "4200"}};
    graph::ApplyWellInfo(state, {});
    graph::ApplyTvdTable(state, {});
    graph::Recalculate(state);
    return state;
}

/// The same, with the interface in row 3 of the table.
inline graph::GradientState SurveyWithInterface() {
    graph::GradientState state = SurveyState();
    state.Gg = "0.05";
    state.Lg = "0.45";
    graph::InsertPhaseChange(state, 2, {});
    return state;
}

}  // namespace support
