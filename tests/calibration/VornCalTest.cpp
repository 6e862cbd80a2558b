#include <gtest/gtest.h>
#include <random>

#include "calibration/Triangulation.h"
#include "calibration/VornCal.h"
#include "tests/calibration/Tables.h"

namespace calibration {
namespace {

/// The grid, sheared so that rounding leaves its rows almost but not exactly in line.
CalTable SlantedTable() {
    CalTable table = GridTable(6, 5);
    for (CalPoint& point : table) {
        point.RawTemperature += point.RawPressure / 7.3;
        point.RawPressure += point.RawTemperature / 11.7;
    }
    return table;
}

/// So narrow that, seen from its ends, all other points are in line.
CalTable NarrowTable() {
    CalTable table = GridTable(20, 1);
    table.push_back({9400, 3, 6850000, 9100000});
    return table;
}

CalTable RandomTable() {
    std::mt19937 random(1);
    CalTable table;
    for (int i = 0; i < 40; ++i) {
        const double x = random() % 3000;
        const double y = random() % 2000;
        table.push_back({x + y * y / 1e4, y / 10 + std::sin(x / 500), 4e6 + 1000 * x, 9e6 + 1000 * y});
    }
    return table;
}

class Surface : public testing::TestWithParam<CalTable (*)()> {
protected:
    CalTable table = GetParam()();
};

INSTANTIATE_TEST_SUITE_P(Tables, Surface,
                         testing::Values(
                             +[] { return ReadCalTable(DataPath("sensor.dat")); }, +[] { return GridTable(6, 5); },
                             SlantedTable, NarrowTable, RandomTable));

TEST_P(Surface, PassesThroughThePoints) {
    const TVornCal cal(table);
    for (const CalPoint& point : table) {
        const auto [pressure, temperature] = cal.Convert(point.RawPressure, point.RawTemperature);
        EXPECT_NEAR(pressure, point.Pressure, 1e-6);
        EXPECT_NEAR(temperature, point.Temperature, 1e-6);
    }
}

TEST_P(Surface, ReproducesAPlaneInsideAndOutside) {
    const auto plane = [](double x, double y) { return 0.0016 * x - 0.0002 * y - 4000; };
    for (CalPoint& point : table) point.Pressure = plane(point.RawPressure, point.RawTemperature);
    const TVornCal cal(table);
    for (int x = 3000000; x < 12000000; x += 250000) {
        for (int y = 8000000; y < 12000000; y += 250000) ASSERT_NEAR(cal.Convert(x, y).Pressure, plane(x, y), 1e-6);
    }
}

TEST_P(Surface, HasNoStepAcrossOrOnTheSideOfATriangle) {
    std::vector<Vector> points;
    for (const CalPoint& point : table) points.push_back({point.RawPressure, point.RawTemperature});
    const auto [triangles, hull] = Triangulate(points);
    ASSERT_EQ(triangles.size(), 2 * points.size() - 2 - hull.size());

    const TVornCal cal(table);
    const auto pressureAt = [&](Vector place) { return cal.Convert(place.X, place.Y).Pressure; };
    for (const auto& corners : triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vector side = points[corners[(i + 1) % 3]] - points[corners[i]];
            const Vector on = points[corners[i]] + side / 4;
            const Vector across = TurnedLeft(Unit(side)) / 1e6;
            const double expected = pressureAt(on);
            EXPECT_NEAR(pressureAt(on + across), expected, 1e-5);
            EXPECT_NEAR(pressureAt(on - across), expected, 1e-5);
        }
    }
}

TEST_P(Surface, HasNoStepWhereTheStripBeyondAnEdgeMeetsTheWedgeBeyondACorner) {
    std::vector<Vector> points;
    for (const CalPoint& point : table) points.push_back({point.RawPressure, point.RawTemperature});
    const std::vector<int> hull = Triangulate(points).Hull;

    const TVornCal cal(table);
    const auto at = [&](Vector place) {
        const CalValues values = cal.Convert(place.X, place.Y);
        return std::pair(values.Pressure, values.Temperature);
    };
    for (size_t i = 0; i < hull.size(); ++i) {
        const Vector start = points[hull[i]];
        const Vector end = points[hull[(i + 1) % hull.size()]];
        const Vector along = Unit(end - start);
        const Vector outward = Vector{} - TurnedLeft(along);
        // The borders of the strip are the lines at right angles to the edge through its ends.
        for (const Vector corner : {start, end}) {
            for (const double distance : {1e4, 1e6}) {
                const Vector on = corner + Vector{outward.X * distance, outward.Y * distance};
                const auto [pressure, temperature] = at(on);
                for (const double side : {-1e-3, 1e-3}) {
                    const auto [nearPressure, nearTemperature] = at(on + Vector{along.X * side, along.Y * side});
                    EXPECT_NEAR(nearPressure, pressure, 1e-4 + 1e-9 * std::abs(pressure));
                    EXPECT_NEAR(nearTemperature, temperature, 1e-4 + 1e-9 * std::abs(temperature));
                }
            }
        }
    }
}

TEST(VornCal, GivesTheKnownValuesInsideAndBeyondEdgesAndCorners) {
    TVornCal cal;
    for (const QString name : {"sensor", "isotherms"}) {
        cal.SetDatFileName(DataPath(name + ".dat"));
        for (const QStringList& row : ReadCases(name + ".csv")) {
            SCOPED_TRACE(row.join(u' ').toStdString());
            const auto [pressure, temperature] = cal.Convert(row[0].toDouble(), row[1].toDouble());
            EXPECT_NEAR(pressure, row[3].toDouble(), 1e-4);
            EXPECT_NEAR(temperature, row[4].toDouble(), 1e-4);
        }
    }
}

TEST(VornCal, NeverMakesUpAValue) {
    CalTable twice = GridTable(4, 4);
    twice.push_back(twice[5]);
    CalTable diagonal = GridTable(12, 1);
    for (CalPoint& point : diagonal) point.RawTemperature = point.RawPressure / 3;
    for (const CalTable& table : {CalTable(), GridTable(4, 2), GridTable(1, 12), twice, diagonal}) {
        const TVornCal cal(table);
        EXPECT_FALSE(cal.CanConvert());
        EXPECT_THROW(cal.Convert(4e6, 9e6), platform::Error);
    }

    const TVornCal smallest(GridTable(3, 3));
    EXPECT_NO_THROW(smallest.Convert(4e6, 9e6));
    EXPECT_THROW(smallest.Convert(1e300, -1e300), platform::Error);
}

TEST(VornCal, AFailedLoadKeepsThePreviousTable) {
    const support::TempFolder folder;
    TVornCal cal;
    cal.SetDatFileName(DataPath("sensor.dat"));
    const QString broken = folder.Write("broken.dat", platform::ReadFile(DataPath("isotherms.dat")) + "\r\n");
    EXPECT_THROW(cal.SetDatFileName(broken), platform::Error);
    EXPECT_THROW(cal.SetDatFileName(folder.Path("missing.dat")), platform::Error);
    EXPECT_EQ(cal.DatFileName(), DataPath("sensor.dat"));
    EXPECT_NEAR(cal.Convert(7966592, 10484264).Pressure, 6000.91, 1e-6);
}

}  // namespace
}  // namespace calibration
