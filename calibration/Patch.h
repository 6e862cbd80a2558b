#pragma once

#include <array>

#include "calibration/Derivatives.h"
#include "calibration/Geometry.h"

namespace calibration {

/// A piece of the surface: a polynomial of degree 5 in the coordinates of origin + u * stepU + v * stepV.
/// Neighbouring pieces meet without a step or a kink.
class Patch {
public:
    /// Has the value and derivatives of the three corners, and a slope across each side that is cubic along it.
    static Patch InTriangle(const Node& a, const Node& b, const Node& c);
    /// Continues the surface from a border segment of the hull, quadratic in the distance from it.
    static Patch BeyondEdge(const Node& a, const Node& b);
    /// The second-order Taylor polynomial of a corner of the hull.
    static Patch BeyondCorner(const Node& corner);

    double At(Vector place) const;

private:
    static constexpr int Degree = 5;

    /// Begins as the second-order Taylor polynomial of the origin.
    Patch(const Node& origin, Vector stepU, Vector stepV);

    void FitSideU(const Node& end);
    void FitSlopeAcrossU(const Node& end);
    void SwapAxes();

    Vector origin;
    Vector stepU;
    Vector stepV;
    /// terms[i][j] multiplies u^i v^j.
    std::array<std::array<double, Degree + 1>, Degree + 1> terms{};
};

}  // namespace calibration
