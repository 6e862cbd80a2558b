#include <ctime>
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/text/DateTime.h"
#include "tests/support/Files.h"

namespace platform {
namespace {

constexpr double Millisecond = 1.0 / 86'400'000;
const double afternoon = 38522 + (14 * 3600 + 22 * 60 + 17) / 86400.0;  // 2005-06-19 14:22:17

std::optional<double> Parse(std::string_view text, const Locale& locale = {}) {
    return DateTimeParser(locale).Parse(text);
}

TEST(DateTime, EveryDateFormatIsWrittenAndReadUnderEitherLocale) {
    const std::pair<const char*, const char*> dates[] = {
        {"yyyy/MM/dd", "2005/06/19"}, {"MM/dd/yyyy", "06/19/2005"}, {"MMM/dd/yyyy", "06/19/2005"},
        {"yyyy-MM-dd", "2005-06-19"}, {"MM-dd-yyyy", "06-19-2005"}, {"MMM-dd-yyyy", "06-19-2005"},
        {"yyyy.MM.dd", "2005.06.19"}, {"MM.dd.yyyy", "06.19.2005"}, {"MMM.dd.yyyy", "06.19.2005"}};
    const std::pair<const char*, const char*> times[] = {{"HH:mm:ss", " 14:22:17"}, {"hh:mm:ss AMPM", " 02:22:17 PM"}};
    for (const Locale& base : {support::PointLocale(), support::CommaLocale()}) {
        for (const auto& [dateFormat, date] : dates) {
            for (const auto& [timeFormat, time] : times) {
                const Locale locale = base.WithFormats(dateFormat, timeFormat);
                const QString text = QString(date) + time;
                EXPECT_EQ(DateTimeText(afternoon, locale), text);
                EXPECT_NEAR(Parse(text.toStdString(), locale).value_or(0), afternoon, Millisecond)
                    << text.toStdString();
            }
        }
    }
}

TEST(DateTime, WhatIsAndIsNotADateTime) {
    const std::pair<const char*, double> good[] = {
        {" 6/19/05 ", 38522}, {"6:00", 0.25},         {"06/19/2005\t12:00:00 am", 38522},
        {"12:00 PM", 0.5},    {"0:00:21.6", 0.00025}, {"02/29/2004", 38046}};
    for (const auto& [text, value] : good) EXPECT_NEAR(Parse(text).value_or(-1), value, Millisecond) << text;
    for (const char* text : {"", "12.5", "19/06/2005", "02/29/2005", "06-19-2005", "06/19/2005 24:00:00", "13:00 PM",
                             "1:60", "06/19/2005 x", "1:"}) {
        EXPECT_EQ(Parse(text), std::nullopt) << text;
    }
}

TEST(DateTime, PatternsShowTheNearestSecondAndKnowMinutesFromMonths) {
    EXPECT_EQ(FormatDateTime(u"YYYY/mm/DD hh:MM:nn", afternoon, support::CommaLocale()), "2005.06.19 14:22:22");
    EXPECT_EQ(DateTimeText(38523 - Millisecond / 4, {}), "06/20/2005 00:00:00");
    EXPECT_EQ(DateTimeText(38523 - 400 * Millisecond, {}), "06/20/2005 00:00:00");
    EXPECT_EQ(DateTimeText(38523 - 600 * Millisecond, {}), "06/19/2005 23:59:59");
    // 08:12:30 as five decimals of hours after 08:00 give it.
    EXPECT_EQ(TimeText(38522 + (8 + 0.20833) / 24, {}), "08:12:30");
    EXPECT_EQ(FormatDateTime(u"h:mm ampm", 38522, {}), "12:00 AM");
    EXPECT_EQ(DateText(1e300, {}), "12/31/9999");
}

TEST(DateTime, AnHourThatDaylightSavingSkipsIsAnHourLikeAnyOther) {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const double before = Parse("03/31/2024 01:30:00").value();
    EXPECT_EQ(DateTimeText(before + 1.0 / 24, {}), "03/31/2024 02:30:00");
    EXPECT_NEAR(Parse("03/31/2024 03:30:00").value() - before, 2.0 / 24, Millisecond);
    qunsetenv("TZ");
    tzset();
}

TEST(Locale, SystemFormatsAreNumericWithFourDigitYears) {
    const std::pair<const char*, const char*> cases[] = {{"en_US", "06/19/2005 02:22:17 PM"},
                                                         {"de_DE", "19.06.2005 14:22:17"},
                                                         {"es_ES", "19/06/2005 14:22:17"},
                                                         {"sv_SE", "2005-06-19 14:22:17"},
                                                         {"C", "19/06/2005 14:22:17"}};
    for (const auto& [name, text] : cases) EXPECT_EQ(DateTimeText(afternoon, Locale::From(QLocale(name))), text);
    EXPECT_EQ(support::CommaLocale().ListSeparator, ';');
}

}  // namespace
}  // namespace platform
