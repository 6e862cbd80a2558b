#include "calibration/Triangulation.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

namespace calibration {
namespace {

/// A table narrower than this share of its length is a line.
constexpr double CollinearityRatio = 1e-6;

using Side = std::pair<int, int>;

/// Maps each side of each triangle, taken counter-clockwise, to the corner that faces it.
using Mesh = std::map<Side, int>;

void AddTriangle(Mesh& mesh, int a, int b, int c) {
    mesh[{a, b}] = c;
    mesh[{b, c}] = a;
    mesh[{c, a}] = b;
}

bool AllInLine(std::span<const Vector> points) {
    const Vector first = points.front();
    const Vector axis = std::ranges::max(points, {}, [&](Vector p) { return SquaredDistance(p, first); }) - first;
    return std::ranges::all_of(points, [&](Vector p) {
        return std::abs(VectorProduct(axis, p - first)) <= CollinearityRatio * ScalarProduct(axis, axis);
    });
}

/// Takes the points from left to right and keeps the lower or the upper half of their hull. Each point that drops
/// out of that chain leaves a triangle behind, and the triangles of both halves fill the hull.
std::vector<int> SweepHalfHull(std::span<const Vector> points, const std::vector<int>& order, bool lower, Mesh& mesh) {
    std::vector<int> chain;
    for (const int next : order) {
        while (chain.size() >= 2) {
            const int last = chain.back();
            const int before = chain[chain.size() - 2];
            const double turn = Sine(points[last] - points[before], points[next] - points[last]);
            if ((lower ? turn : -turn) >= -StraightSine) break;
            AddTriangle(mesh, before, lower ? next : last, lower ? last : next);
            chain.pop_back();
        }
        chain.push_back(next);
    }
    return chain;
}

/// Whether the triangles a b c and b a d are better split from c to d: the angles at c and d add up to more than
/// 180 degrees. On a regular grid they add up to just that, and either diagonal stays.
bool NeedsSwap(Vector a, Vector b, Vector c, Vector d) {
    const auto angle = [](Vector from, Vector to) {
        return std::atan2(VectorProduct(from, to), ScalarProduct(from, to));
    };
    return angle(a - c, b - c) + angle(b - d, a - d) > std::numbers::pi + StraightSine;
}

void SwapDiagonals(std::span<const Vector> points, Mesh& mesh) {
    std::vector<Side> pending;
    for (const auto& entry : mesh) pending.push_back(entry.first);
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        const auto left = mesh.find({a, b});
        const auto right = mesh.find({b, a});
        if (left == mesh.end() || right == mesh.end()) continue;
        const int c = left->second;
        const int d = right->second;
        if (!NeedsSwap(points[a], points[b], points[c], points[d])) continue;
        mesh.erase(left);
        mesh.erase(right);
        AddTriangle(mesh, a, d, c);
        AddTriangle(mesh, b, c, d);
        pending.insert(pending.end(), {{a, d}, {d, b}, {b, c}, {c, a}});
    }
}

}  // namespace

Triangulation Triangulate(std::span<const Vector> points) {
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    const auto place = [&](int index) { return std::pair(points[index].X, points[index].Y); };
    std::ranges::sort(order, {}, place);
    if (points.empty() || std::ranges::adjacent_find(order, {}, place) != order.end() || AllInLine(points)) return {};

    Mesh mesh;
    Triangulation result;
    result.Hull = SweepHalfHull(points, order, true, mesh);
    const std::vector<int> upper = SweepHalfHull(points, order, false, mesh);
    result.Hull.insert(result.Hull.end(), upper.rbegin() + 1, upper.rend() - 1);

    SwapDiagonals(points, mesh);
    for (const auto& [side, facing] : mesh) {
        if (side.first < std::min(side.second, facing)) result.Triangles.push_back({side.first, side.second, facing});
    }
    return result;
}

}  // namespace calibration
