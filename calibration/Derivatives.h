#pragma once

#include <array>
#include <span>
#include <vector>

#include "calibration/Geometry.h"

namespace calibration {

inline constexpr int NeighbourCount = 8;

using Neighbours = std::array<int, NeighbourCount>;

/// A point of the surface z(x, y) with its first and second partial derivatives.
struct Node {
    Vector Place;
    double Z = 0;
    double Zx = 0;
    double Zy = 0;
    double Zxx = 0;
    double Zxy = 0;
    double Zyy = 0;

    /// The derivative per step a.
    double Slope(Vector a) const { return Zx * a.X + Zy * a.Y; }
    /// The second derivative per step a and step b.
    double Bend(Vector a, Vector b) const { return Zxx * a.X * b.X + Zxy * (a.X * b.Y + a.Y * b.X) + Zyy * a.Y * b.Y; }
};

/// The nearest other points of each point. Where they all lie in one line and so tell nothing of the slope across
/// it, the farthest gives way to one off that line. Needs more than NeighbourCount different points.
std::vector<Neighbours> FindClosestPoints(std::span<const Vector> points);

std::vector<Node> EstimateDerivatives(std::span<const Vector> points, std::span<const Neighbours> closest,
                                      std::span<const double> values);

}  // namespace calibration
