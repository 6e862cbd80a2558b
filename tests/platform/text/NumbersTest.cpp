#include <gtest/gtest.h>
#include <random>

#include "platform/text/Numbers.h"
#include "tests/support/Files.h"

namespace platform {
namespace {

class NumbersIn : public testing::TestWithParam<bool> {
protected:
    /// The cases are written with a decimal point; this swaps the separators for the comma locale.
    static QString Local(QString text) {
        return GetParam() ? text.replace('.', '#').replace(',', '.').replace('#', ',') : text;
    }

    const Locale locale = GetParam() ? support::CommaLocale() : support::PointLocale();
};
INSTANTIATE_TEST_SUITE_P(PointAndComma, NumbersIn, testing::Bool());

TEST_P(NumbersIn, FixedRoundsOnceAndPads) {
    const struct {
        double Value;
        int Precision;
        int Decimals;
        const char* Text;
    } cases[] = {
        {12345.678901, 9, 5, "12345.67890"},
        {0.125, 15, 2, "0.13"},
        {-0.125, 15, 2, "-0.13"},
        {2.5, 15, 0, "3"},
        {0.5, 15, 0, "1"},
        {2.675, 15, 2, "2.67"},  // The nearest double lies below the tie.
        {1.4449, 4, 2, "1.44"},
        {999.9996, 15, 3, "1000.000"},
        {999999.96, 7, 3, "1000000.000"},
        {-0.0004, 15, 3, "0.000"},
        {1e-300, 15, 18, "0.000000000000000000"},
        {0, 15, 2, "0.00"},
        {123456789012, 9, 1, "123456789000.0"},
        {-999.25, 15, 3, "-999.250"},
        {1e20, 15, 0, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.Value, c.Precision, c.Decimals, locale), Local(c.Text));
}

TEST_P(NumbersIn, NumberGeneralAndScientific) {
    EXPECT_EQ(FormatNumber(-1234567.891, 9, 3, locale), Local("-1,234,567.890"));
    EXPECT_EQ(FormatNumber(-123456, 9, 0, locale), Local("-123,456"));
    EXPECT_EQ(FormatNumber(999.5, 9, 0, locale), Local("1,000"));

    const std::pair<double, const char*> general[] = {
        {0, "0"},       {1200, "1200"},     {0.1 + 0.2, "0.3"}, {-1234.5, "-1234.5"},
        {1e15, "1E15"}, {0.0001, "0.0001"}, {1.5e-7, "1.5E-7"}, {1.0 / 3, "0.333333333333333"}};
    for (const auto& [value, text] : general) EXPECT_EQ(FormatGeneral(value, locale), Local(text));

    EXPECT_EQ(FormatScientific(1234.5), " 1.23450000000000E+0003");
    EXPECT_EQ(FormatScientific(-0.035), "-3.50000000000000E-0002");
    EXPECT_EQ(FormatScientific(0), " 0.00000000000000E+0000");
}

TEST_P(NumbersIn, ANumberIsTheWholeTokenAndFinite) {
    const std::pair<const char*, double> numbers[] = {
        {" 12.5\t", 12.5}, {"+3", 3}, {"-.5", -0.5}, {"7.", 7}, {"1.5E+0003", 1500}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(ParseNumber(Local(text), locale), value) << text;
    for (const char* text :
         {"", " ", "nan", "inf", "-infinity", "1e999", "12x", "1 2", "1,5", "0x10", "+-1", "+", "."}) {
        EXPECT_EQ(ParseNumber(Local(text), locale), std::nullopt) << text;
    }
}

TEST(Numbers, FixedAgreesWithTheCLibraryAwayFromTies) {
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        const double value = std::uniform_real_distribution(1.0, 9.0)(random) * std::pow(10, i % 9 - 2);
        EXPECT_EQ(FormatFixed(value, 15, i % 8, {}), QString::asprintf("%.*f", i % 8, value));
    }
}

TEST(Numbers, IntegersAreStrictAndTruncationSaturates) {
    EXPECT_EQ(ParseInteger(u" -12 "), -12);
    for (const char16_t* text : {u"1.0", u"", u"99999999999"}) EXPECT_EQ(ParseInteger(text), std::nullopt);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Trunc(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(Trunc<qint64>(-1e300), std::numeric_limits<qint64>::min());
    EXPECT_EQ(Trunc(std::nan("")), 0);
}

}  // namespace
}  // namespace platform
