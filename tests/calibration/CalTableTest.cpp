#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calibration/CalTable.h"
#include "platform/text/Error.h"
#include "tests/support/Files.h"

namespace calibration {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const QByteArray Header = "Sensor \xB0 1, 2, 3, 4\r\n\r\n\r\npsi, DegC\r\n";

TEST(CalTable, ReadsPointsWithOrWithoutBlanksAndWithAnyLineEnd) {
    EXPECT_THAT(ParseCalTable(Header + "14.7, 20.5, 4000000, 9000000\r\n1e3,-5,41,92.5\n\t1 , 2 ,3, 4 "),
                ElementsAre(FieldsAre(14.7, 20.5, 4e6, 9e6), FieldsAre(1000, -5, 41, 92.5), FieldsAre(1, 2, 3, 4)));
    EXPECT_TRUE(ParseCalTable("too short\r\n").empty());
}

TEST(CalTable, RefusesAnyLineThatIsNotFourNumbers) {
    for (const char* line : {"", "1, 2, 3", "1, 2, 3, 4, 5", "1 2 3 4", "1, , 3, 4", "1, nan, 3, 4", "1, 2, 3, 4x"}) {
        EXPECT_THAT([&] { ParseCalTable(Header + "1, 2, 3, 4\r\n" + line + "\r\n"); },
                    testing::ThrowsMessage<platform::Error>(testing::HasSubstr("Line 6")))
            << line;
    }
}

TEST(CalTable, UsesTheGivenDecimalSeparator) {
    EXPECT_THAT(ParseCalTable(Header + "15, 20, 41, 92,5", support::CommaLocale()),
                ElementsAre(FieldsAre(15, 20, 41, 92.5)));
    EXPECT_THROW(ParseCalTable(Header + "14.7, 20, 41, 92", support::CommaLocale()), platform::Error);
}

}  // namespace
}  // namespace calibration
