#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <QDate>
#include <QTime>

#include "platform/text/Locale.h"

// A date-time is a double: days since 1899-12-30, the fraction being the time of day. It is wall-clock time,
// with no zone and no daylight saving.
namespace platform {

double Now();
double EncodeDateTime(QDate date, QTime time = QTime(0, 0));
/// Both round to the millisecond, and stay within the years 1 to 9999.
QDate DateOf(double dateTime);
QTime TimeOf(double dateTime);

/// How a text that goes down to the second treats the milliseconds.
enum class Seconds {
    /// For the eye: a time stored to a few decimals of an hour shows the second it was taken at.
    Nearest,
    /// For files that others read: the second the time has reached, as any date-time format writes it.
    Cut,
};

/// Pattern letters, in either case: y, m, d, h, n, s and "ampm", which selects the 12-hour clock.
/// All fields are numbers; "m" means minutes after hours. "/" and ":" stand for the locale's date and time separators.
QString FormatDateTime(QStringView pattern, double dateTime, const Locale& locale, Seconds seconds = Seconds::Nearest);
QString DateText(double dateTime, const Locale& locale);
QString TimeText(double dateTime, const Locale& locale);
QString DateTimeText(double dateTime, const Locale& locale, Seconds seconds = Seconds::Nearest);

/// Reads a date, a time or both, with the locale's separators and its order of day, month and year.
/// Seconds, their fraction and an AM or PM mark are optional.
class DateTimeParser {
public:
    explicit DateTimeParser(const Locale& locale);

    std::optional<double> Parse(std::string_view text) const;

private:
    std::optional<double> TakeDate(std::string_view& text) const;
    std::optional<double> ParseTime(std::string_view text) const;

    char dateSeparator;
    char timeSeparator;
    /// The places of year, month and day among the three numbers of a date.
    std::array<int, 3> place{};
};

}  // namespace platform
