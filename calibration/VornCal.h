#pragma once

#include <array>
#include <vector>

#include <QString>

#include "calibration/CalTable.h"
#include "calibration/Patch.h"

namespace calibration {

struct CalValues {
    double Pressure = 0;     ///< psi
    double Temperature = 0;  ///< DegC
};

/// Converts raw counts on a smooth surface through the points of a calibration table, by Akima's method for
/// irregularly distributed points: a quintic on each triangle between them, continued beyond their hull.
class TVornCal {
public:
    TVornCal() = default;
    explicit TVornCal(const CalTable& table);

    const QString& DatFileName() const { return datFileName; }
    /// Loads the table. After an Error the previous table and name still hold.
    void SetDatFileName(const QString& path, const platform::Locale& locale = {});

    /// False for a table with fewer than 9 points, two identical points or all points in line.
    bool CanConvert() const { return !regions.empty(); }
    /// An Error unless CanConvert. It remembers where the last sample lay, so one object serves one thread.
    CalValues Convert(double rawPressure, double rawTemperature) const;

private:
    struct Border {
        Vector Through;
        Vector Inward;
    };

    /// A triangle, the strip beyond an edge of the hull or the wedge beyond a corner. Together they tile the plane.
    struct Region {
        std::array<Border, 3> Borders;
        Patch Pressure;
        Patch Temperature;

        /// The distance from the nearest border; negative outside.
        double Depth(Vector place) const;
    };

    void AddTriangle(const std::array<int, 3>& corners, const std::vector<Node>& p, const std::vector<Node>& t);
    void AddOutside(int before, int corner, int after, const std::vector<Node>& p, const std::vector<Node>& t);
    const Region& LocateTriangle(Vector place) const;
    static double InterpolatePressure(const Region& region, Vector place) { return region.Pressure.At(place); }
    static double InterpolateTemperature(const Region& region, Vector place) { return region.Temperature.At(place); }

    QString datFileName;
    std::vector<Region> regions;
    mutable size_t lastRegion = 0;
};

}  // namespace calibration
