#include "calibration/Patch.h"

#include <utility>

namespace calibration {

Patch::Patch(const Node& origin, Vector stepU, Vector stepV) : origin(origin.Place), stepU(stepU), stepV(stepV) {
    terms[0][0] = origin.Z;
    terms[1][0] = origin.Slope(stepU);
    terms[0][1] = origin.Slope(stepV);
    terms[2][0] = origin.Bend(stepU, stepU) / 2;
    terms[1][1] = origin.Bend(stepU, stepV);
    terms[0][2] = origin.Bend(stepV, stepV) / 2;
}

Patch Patch::InTriangle(const Node& a, const Node& b, const Node& c) {
    Patch patch(a, b.Place - a.Place, c.Place - a.Place);
    for (const Node* end : {&b, &c}) {
        patch.FitSideU(*end);
        patch.FitSlopeAcrossU(*end);
        patch.SwapAxes();
    }

    // Three terms are left. The bends at b and c give two of them, short of the u^2 v^2 term.
    auto& p = patch.terms;
    p[3][2] = b.Bend(patch.stepV, patch.stepV) / 2 - p[0][2] - p[1][2];
    p[2][3] = c.Bend(patch.stepU, patch.stepU) / 2 - p[2][0] - p[2][1];

    // That one cancels the quartic part of the slope across the side b c. The slope is taken along the height from
    // a, whose foot lies at this share of the way from b to c.
    const double foot = ScalarProduct(a.Place - b.Place, c.Place - b.Place) / SquaredDistance(b.Place, c.Place);
    for (int i = 0; i <= Degree; ++i) p[2][2] += (i % 2 == 0 ? 1 : -1) * (Degree * foot - i) * p[i][Degree - i];
    p[3][2] -= p[2][2];
    p[2][3] -= p[2][2];
    return patch;
}

Patch Patch::BeyondEdge(const Node& a, const Node& b) {
    const Vector edge = b.Place - a.Place;
    Patch patch(a, edge, TurnedLeft(edge));
    patch.FitSideU(b);
    patch.FitSlopeAcrossU(b);

    // The bend across the edge goes from that of a to that of b in a cubic that is level at both ends.
    const double change = b.Bend(patch.stepV, patch.stepV) / 2 - patch.terms[0][2];
    patch.terms[2][2] = 3 * change;
    patch.terms[3][2] = -2 * change;
    return patch;
}

Patch Patch::BeyondCorner(const Node& corner) {
    return {corner, {1, 0}, {0, 1}};
}

double Patch::At(Vector place) const {
    const Vector offset = place - origin;
    const double area = VectorProduct(stepU, stepV);
    const double u = VectorProduct(offset, stepV) / area;
    const double v = VectorProduct(stepU, offset) / area;
    const auto& p = terms;
    const double p0 = p[0][0] + v * (p[0][1] + v * (p[0][2] + v * (p[0][3] + v * (p[0][4] + v * p[0][5]))));
    const double p1 = p[1][0] + v * (p[1][1] + v * (p[1][2] + v * (p[1][3] + v * p[1][4])));
    const double p2 = p[2][0] + v * (p[2][1] + v * (p[2][2] + v * p[2][3]));
    const double p3 = p[3][0] + v * (p[3][1] + v * p[3][2]);
    const double p4 = p[4][0] + v * p[4][1];
    return p0 + u * (p1 + u * (p2 + u * (p3 + u * (p4 + u * p[5][0]))));
}

/// Along v = 0: the quintic that reaches the value, slope and bend of the node at u = 1.
void Patch::FitSideU(const Node& end) {
    const double value = end.Z - terms[0][0] - terms[1][0] - terms[2][0];
    const double slope = end.Slope(stepU) - terms[1][0] - 2 * terms[2][0];
    const double bend = end.Bend(stepU, stepU) - 2 * terms[2][0];
    terms[3][0] = 10 * value - 4 * slope + bend / 2;
    terms[4][0] = -15 * value + 7 * slope - bend;
    terms[5][0] = 6 * value - 3 * slope + bend / 2;
}

/// Along v = 0: the slope in v that reaches that of the node at u = 1, and leaves the slope at right angles cubic.
void Patch::FitSlopeAcrossU(const Node& end) {
    terms[4][1] = Degree * terms[5][0] * ScalarProduct(stepU, stepV) / ScalarProduct(stepU, stepU);
    const double value = end.Slope(stepV) - terms[0][1] - terms[1][1] - terms[4][1];
    const double slope = end.Bend(stepU, stepV) - terms[1][1] - 4 * terms[4][1];
    terms[2][1] = 3 * value - slope;
    terms[3][1] = slope - 2 * value;
}

void Patch::SwapAxes() {
    std::swap(stepU, stepV);
    for (int i = 0; i <= Degree; ++i) {
        for (int j = 0; j < i; ++j) std::swap(terms[i][j], terms[j][i]);
    }
}

}  // namespace calibration
