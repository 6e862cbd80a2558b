#pragma once

#include <array>
#include <vector>

#include "graph/gradient/GradientState.h"
#include "platform/text/Locale.h"

namespace graph {

/// Column 0 is the number of the point, the others are those of GradientColumn. Without a secondary curve the last
/// two are empty.
using GradientRow = std::array<QString, GradColSecondaryGradient + 1>;

/// The texts of the gradient table and of the perforation grid, for the window, the text file and the report.
class GradientTable {
public:
    /// Names, units and overall gradients are those of `gradient`, which may be a group's stored one. Depth unit
    /// and decimals are those of `state`.
    GradientTable(const TGradientCurve& gradient, const GradientState& state, const platform::Locale& locale);

    /// "ft" or "m".
    QString DepthUnitText() const;
    QString Number(double value, int precision = 13) const;

    /// "Gradient", "Depth (wld)", ...
    GradientRow Headings() const;
    /// The second line of the headings: "Point", "(ft)", ...
    GradientRow Units() const;
    /// The first row has no gradients, and a phase change has its name in place of the two depths.
    std::vector<GradientRow> Rows(const GradientPoints& points, double rkbOffset) const;
    GradientRow Overall() const;

    GradientRow PerfHeadings() const;
    /// Number, bottom, top, middle, and the values at the middle.
    std::vector<GradientRow> PerfRows(const GradientPoints& perforations) const;

private:
    GradientRow NumberedRow(const TGradientPoint& point, size_t number) const;
    GradientRow WithoutUnused(GradientRow row) const;

    const TGradientCurve& gradient;
    const GradientState& state;
    const platform::Locale& locale;
};

}  // namespace graph
