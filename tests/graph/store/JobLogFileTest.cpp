#include <gmock/gmock.h>

#include "graph/store/JobLogFile.h"
#include "tests/support/Curves.h"
#include "tests/support/Files.h"

namespace graph {
namespace {

TEST(JobLog, ListsEachInfoPointWithTheValuesOfItsGroup) {
    CurveStore store;
    support::AddGauge(store, {{100, 200.5}, {20, 21}});
    store.Curves[support::AddGauge(store, {{7}})].Name = "Angle";
    support::AddInfoPoint(store, 2, 0, "Surface").Comments = "first\nsecond";
    support::AddInfoPoint(store, 1, 1, "Top").Depth = 1500;

    EXPECT_THAT(
        JobLogLines(store, support::PointLocale()),
        testing::ElementsAre("*****  Job Log File  *****", "",
                             "  Label       Time                 Pressure   Temperature         Angle   Comments",
                             "                                        psi          DegC           psi",
                             "Surface   03/15/2024 08:00:00       100.000        20.000                   first",
                             "second", "    Top   03/15/2024 09:00:00       200.500        21.000                   "));

    store.InfoPoints[1].GradientPoint = true;
    const QStringList lines = JobLogLines(store, support::CommaLocale());
    EXPECT_TRUE(lines[2].startsWith("  Label       Time                  Depth      Pressure"));
    EXPECT_TRUE(lines[6].startsWith("    Top   15.03.2024 09:00:00    1500,000       200,500"));
}

TEST(JobLog, LosesNoCurveToANamesakeInItsGroup) {
    CurveStore store;
    support::AddGauge(store, {{100}, {20}});
    for (TCurve& curve : store.Curves) curve.Name = curve.Units = "Unknown";
    support::AddInfoPoint(store, 2, 0, "Top");

    const QStringList lines = JobLogLines(store, support::PointLocale());
    EXPECT_EQ(lines[2].count("Unknown"), 2);
    EXPECT_TRUE(lines[4].endsWith("    100.000     20.000     "));
}

}  // namespace
}  // namespace graph
