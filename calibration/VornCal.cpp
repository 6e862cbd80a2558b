#include "calibration/VornCal.h"

#include <algorithm>

#include "calibration/CalError.h"
#include "calibration/Triangulation.h"

namespace calibration {

TVornCal::TVornCal(const CalTable& table) {
    std::vector<Vector> points;
    std::vector<double> pressures;
    std::vector<double> temperatures;
    for (const CalPoint& point : table) {
        points.push_back({point.RawPressure, point.RawTemperature});
        pressures.push_back(point.Pressure);
        temperatures.push_back(point.Temperature);
    }
    const auto [triangles, hull] = Triangulate(points);
    if (triangles.empty() || points.size() <= NeighbourCount) return;

    const std::vector<Neighbours> closest = FindClosestPoints(points);
    const std::vector<Node> p = EstimateDerivatives(points, closest, pressures);
    const std::vector<Node> t = EstimateDerivatives(points, closest, temperatures);
    for (const auto& corners : triangles) AddTriangle(corners, p, t);
    for (size_t i = 0; i < hull.size(); ++i) {
        AddOutside(hull[i], hull[(i + 1) % hull.size()], hull[(i + 2) % hull.size()], p, t);
    }
}

void TVornCal::SetDatFileName(const QString& path, const platform::Locale& locale) {
    TVornCal loaded(ReadCalTable(path, locale));
    loaded.datFileName = path;
    *this = std::move(loaded);
}

CalValues TVornCal::Convert(double rawPressure, double rawTemperature) const {
    if (!CanConvert())
        throw CalError(CalError::tr("The calibration table has too few points, or the same point twice"));
    const Vector place{rawPressure, rawTemperature};
    const Region& region = LocateTriangle(place);
    return {CheckedResult(InterpolatePressure(region, place)), CheckedResult(InterpolateTemperature(region, place))};
}

void TVornCal::AddTriangle(const std::array<int, 3>& corners, const std::vector<Node>& p, const std::vector<Node>& t) {
    const auto side = [&](int from, int to) {
        return Border{p[from].Place, TurnedLeft(Unit(p[to].Place - p[from].Place))};
    };
    const auto [a, b, c] = corners;
    regions.push_back({{side(a, b), side(b, c), side(c, a)},
                       Patch::InTriangle(p[a], p[b], p[c]),
                       Patch::InTriangle(t[a], t[b], t[c])});
}

/// The wedge beyond a corner of the hull, and the strip beyond the edge that leaves it.
void TVornCal::AddOutside(int before, int corner, int after, const std::vector<Node>& p, const std::vector<Node>& t) {
    const Vector start = p[corner].Place;
    const Vector end = p[after].Place;
    const Vector arriving = Unit(start - p[before].Place);
    const Vector leaving = Unit(end - start);
    const Vector back = Unit(start - end);
    // Where the hull runs straight on, the wedge is a line; its third border keeps that line out of the hull.
    regions.push_back({{{{start, arriving}, {start, back}, {start, TurnedLeft(Unit(back - arriving))}}},
                       Patch::BeyondCorner(p[corner]),
                       Patch::BeyondCorner(t[corner])});
    regions.push_back({{{{start, leaving}, {end, back}, {start, TurnedLeft(back)}}},
                       Patch::BeyondEdge(p[corner], p[after]),
                       Patch::BeyondEdge(t[corner], t[after])});
}

/// Samples drift slowly, so nearly all lie in the region of the one before. Of the others the deepest region is
/// taken: rounding can put a place on a border just outside both of its sides.
const TVornCal::Region& TVornCal::LocateTriangle(Vector place) const {
    if (regions[lastRegion].Depth(place) <= 0) {
        const auto depth = [place](const Region& region) { return region.Depth(place); };
        lastRegion = std::ranges::max_element(regions, {}, depth) - regions.begin();
    }
    return regions[lastRegion];
}

double TVornCal::Region::Depth(Vector place) const {
    const auto from = [place](const Border& border) { return ScalarProduct(place - border.Through, border.Inward); };
    return std::min({from(Borders[0]), from(Borders[1]), from(Borders[2])});
}

}  // namespace calibration
