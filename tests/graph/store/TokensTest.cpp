#include <gtest/gtest.h>

#include "graph/store/Tokens.h"

namespace graph {
namespace {

TEST(Tokens, ReadsNumbersExactlyAsTheTextLayerDoes) {
    for (const char separator : {'.', ','}) {
        for (const std::string token : {"0.1", "-999.25", "8,675", "5.", ".5", "+3", "1e3", "999999999.999999",
                                        "9007199254740993.1", "18446744073709551617", "-", "1.2.3", "12x", "nan"}) {
            const std::string row = " ;" + token + ";7";
            Tokens tokens(row, ';');
            EXPECT_EQ(tokens.NextNumber(separator), platform::ParseNumber(token, separator)) << token;
            EXPECT_EQ(tokens.NextNumber(separator), 7);
            EXPECT_EQ(tokens.NextNumber(separator), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace graph
