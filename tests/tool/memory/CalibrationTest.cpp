#include <gmock/gmock.h>

#include "tests/support/Files.h"
#include "tests/tool/memory/PlaneTable.h"
#include "tool/memory/CalPages.h"

namespace quova {
namespace {

TEST(CalPages, ATableReadsBackWhereverInAPageItEnds) {
    for (const int size : {1, 1021, 1022, 1023, 1024, 2046, 8189, 8190}) {
        const QByteArray table(size, 'x');
        const QByteArray written = EncodeCalPages(table);
        EXPECT_EQ(written.size(), (size / 1024 + 1) * 1024);
        const QByteArray pages = written.leftJustified(8192, ErasedByte);
        std::optional<QByteArray> read;
        for (int count = 1; !read && count <= 8; ++count) read = DecodeCalPages(pages.first(count * 1024));
        EXPECT_EQ(read, table) << size;
    }
    EXPECT_EQ(DecodeCalPages(EncodeCalPages(QByteArray(9000, 'x'))), std::nullopt);
}

TEST(BurstLevelRange, SpansTheTableInAnyOrderOfItsLines) {
    const ToolCalibration calibration = PlaneCalibration();
    const double countsPerLevel = (10500000.0 / 16777216 + 1) * 100;
    EXPECT_THAT(calibration.GetBurstLevelRange({100, 3000000}),
                testing::Optional(testing::FieldsAre(testing::DoubleEq(1000000 / countsPerLevel),
                                                     testing::DoubleEq(6000000 / countsPerLevel), 0, 10000)));
    EXPECT_FALSE(calibration.GetBurstLevelRange({0, 3000000}));
}

}  // namespace
}  // namespace quova
