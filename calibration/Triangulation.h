#pragma once

#include <array>
#include <span>
#include <vector>

#include "calibration/Geometry.h"

namespace calibration {

/// Points are given by their index, and always counter-clockwise.
struct Triangulation {
    std::vector<std::array<int, 3>> Triangles;
    /// Every point on the border of the convex hull, also those in line with their neighbours.
    std::vector<int> Hull;
};

/// The triangulation whose smallest angles are largest (Delaunay).
/// It is empty if two points are identical or all lie in one line.
Triangulation Triangulate(std::span<const Vector> points);

}  // namespace calibration
