#pragma once

#include <array>
#include <vector>

#include "common/Records.h"
#include "graph/gradient/WellInfo.h"

namespace graph {

using GradientPoints = std::vector<TGradientPoint>;

/// The rows of a deviation survey as they were typed: measured depth, true vertical depth.
using TvdTable = std::vector<std::array<QString, 2>>;

/// Everything that the gradient window holds.
struct GradientState {
    /// Points are the measured points. ExtraPoints is the phase-change list, if one has been made.
    TGradientCurve Gradient;
    /// The TCorrespond::Id of the group that the gradient was calculated from or loaded into; 0 for none.
    int GroupId = 0;
    WellInfo Well;
    TvdTable Tvd;
    /// The gas and the liquid gradient for the phase change, as typed.
    QString Gg = "0.9";
    QString Lg = "10";

    /// Added to a point's Depth, it gives the measured depth.
    double RKBOffset = 0;
    bool PerfsShown = false;
    /// Depth is a perforation's bottom, TVD its middle; the values are those at the middle.
    GradientPoints PerfPoints;

    /// Only a label: no depth is converted.
    bool Meters = false;
    int Decimals = 3;

    /// The list in the table.
    const GradientPoints& Shown() const {
        return Gradient.ExtraPoints.empty() ? Gradient.Points : Gradient.ExtraPoints;
    }

    bool operator==(const GradientState&) const = default;
};

}  // namespace graph
