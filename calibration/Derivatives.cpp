#include "calibration/Derivatives.h"

#include <algorithm>
#include <utility>

namespace calibration {
namespace {

/// The squared sine of 15 degrees.
constexpr double InLineLimit = 0.06698;

Neighbours ClosestTo(std::span<const Vector> points, int centre) {
    std::vector<std::pair<double, int>> others;
    others.reserve(points.size());
    for (int i = 0; i < std::ssize(points); ++i) {
        if (i != centre) others.emplace_back(SquaredDistance(points[i], points[centre]), i);
    }
    const auto rest = others.begin() + NeighbourCount;
    std::partial_sort(others.begin(), rest, others.end());

    const Vector nearest = points[others.front().second] - points[centre];
    const auto offLine = [&](const auto& other) {
        return std::pow(Sine(nearest, points[other.second] - points[centre]), 2);
    };
    const auto inLine = [&](const auto& other) { return offLine(other) <= InLineLimit; };
    if (std::all_of(others.begin(), rest, inLine)) {
        std::sort(rest, others.end());
        auto replacement = std::find_if_not(rest, others.end(), inLine);
        // Seen from the tip of a very narrow table, every point is in line.
        if (replacement == others.end()) replacement = std::ranges::max_element(rest - 1, others.end(), {}, offLine);
        *(rest - 1) = *replacement;
    }

    Neighbours neighbours{};
    std::transform(others.begin(), rest, neighbours.begin(), [](const auto& other) { return other.second; });
    return neighbours;
}

/// The gradient of a value at each node: that of the plane whose normal is the sum of the upward normals of all
/// triangles between the node and two of its neighbours.
std::vector<Vector> Gradients(const std::vector<Node>& nodes, std::span<const Neighbours> closest,
                              double Node::*value) {
    std::vector<Vector> gradients;
    for (size_t i = 0; i < nodes.size(); ++i) {
        Vector tilt;
        double upward = 0;
        for (int first = 0; first < NeighbourCount; ++first) {
            const Node& p = nodes[closest[i][first]];
            const Vector a = p.Place - nodes[i].Place;
            const double riseA = p.*value - nodes[i].*value;
            for (int second = first + 1; second < NeighbourCount; ++second) {
                const Node& q = nodes[closest[i][second]];
                const Vector b = q.Place - nodes[i].Place;
                const double riseB = q.*value - nodes[i].*value;
                if (std::abs(Sine(a, b)) <= StraightSine) continue;
                const double area = VectorProduct(a, b);
                tilt = tilt + Vector{riseA * b.Y - riseB * a.Y, riseB * a.X - riseA * b.X} / std::copysign(1.0, area);
                upward += std::abs(area);
            }
        }
        gradients.push_back(tilt / upward);
    }
    return gradients;
}

}  // namespace

std::vector<Neighbours> FindClosestPoints(std::span<const Vector> points) {
    std::vector<Neighbours> closest(points.size());
    for (int i = 0; i < std::ssize(points); ++i) closest[i] = ClosestTo(points, i);
    return closest;
}

std::vector<Node> EstimateDerivatives(std::span<const Vector> points, std::span<const Neighbours> closest,
                                      std::span<const double> values) {
    std::vector<Node> nodes(points.size());
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = {.Place = points[i], .Z = values[i]};

    const std::vector<Vector> ofZ = Gradients(nodes, closest, &Node::Z);
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].Zx = ofZ[i].X;
        nodes[i].Zy = ofZ[i].Y;
    }

    const std::vector<Vector> ofZx = Gradients(nodes, closest, &Node::Zx);
    const std::vector<Vector> ofZy = Gradients(nodes, closest, &Node::Zy);
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].Zxx = ofZx[i].X;
        nodes[i].Zxy = (ofZx[i].Y + ofZy[i].X) / 2;
        nodes[i].Zyy = ofZy[i].Y;
    }
    return nodes;
}

}  // namespace calibration
