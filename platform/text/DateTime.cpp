#include "platform/text/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QDateTime>

#include "platform/text/Numbers.h"

namespace platform {
namespace {

constexpr qint64 MsPerDay = 86'400'000;
constexpr qint64 JulianDayOfZero = 2'415'019;
constexpr double FirstDay = -693'593;  // 0001-01-01
constexpr double LastDay = 2'958'465;  // 9999-12-31

/// Milliseconds since Julian day 0, which keeps them positive.
qint64 Milliseconds(double dateTime) {
    return Trunc<qint64>(std::round(std::clamp(dateTime, FirstDay, LastDay + 0.99999) * MsPerDay)) +
           JulianDayOfZero * MsPerDay;
}

struct Digits {
    int Value = 0;
    int Length = 0;
};

Digits TakeDigits(std::string_view& text) {
    Digits digits;
    for (; digits.Length < 9 && !text.empty() && text[0] >= '0' && text[0] <= '9'; text.remove_prefix(1)) {
        digits = {digits.Value * 10 + (text[0] - '0'), digits.Length + 1};
    }
    return digits;
}

bool Take(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

void SkipBlanks(std::string_view& text) {
    while (Take(text, ' ') || Take(text, '\t')) {
    }
}

}  // namespace

double Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return EncodeDateTime(now.date(), now.time());
}

double EncodeDateTime(QDate date, QTime time) {
    return static_cast<double>(date.toJulianDay() - JulianDayOfZero) +
           time.msecsSinceStartOfDay() / static_cast<double>(MsPerDay);
}

QDate DateOf(double dateTime) {
    return QDate::fromJulianDay(Milliseconds(dateTime) / MsPerDay);
}

QTime TimeOf(double dateTime) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(Milliseconds(dateTime) % MsPerDay));
}

QString FormatDateTime(QStringView pattern, double dateTime, const Locale& locale, Seconds seconds) {
    // A sample at 08:12:30 that a file gives as 0.20833 hours after 08:00 lies at 08:12:29.988; to the nearest
    // second it reads 08:12:30.
    constexpr qint64 MsPerSecond = 1000;
    const qint64 rounding = seconds == Seconds::Nearest ? MsPerSecond / 2 : 0;
    const qint64 shown = (Milliseconds(dateTime) + rounding) / MsPerSecond * MsPerSecond;
    const QDate date = QDate::fromJulianDay(shown / MsPerDay);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(shown % MsPerDay));
    const bool twelveHours = pattern.contains(u"ampm", Qt::CaseInsensitive);
    QString text;
    bool afterHours = false;
    for (qsizetype at = 0, length = 0; at < pattern.size(); at += length) {
        if (pattern.sliced(at).startsWith(u"ampm", Qt::CaseInsensitive)) {
            text += time.hour() < 12 ? u"AM" : u"PM";
            length = 4;
            continue;
        }
        const QChar letter = pattern[at].toLower();
        length = 1;
        while (letter.isLetter() && at + length < pattern.size() && pattern[at + length].toLower() == letter) ++length;
        const auto number = [&](int value, qsizetype width = 2) {
            text += QString::number(value).rightJustified(std::min(length, width), u'0');
        };
        switch (letter.unicode()) {
            case u'y':
                number(date.year(), 4);
                break;
            case u'm':
                number(afterHours ? time.minute() : date.month());
                break;
            case u'd':
                number(date.day());
                break;
            case u'h':
                number(twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour());
                break;
            case u'n':
                number(time.minute());
                break;
            case u's':
                number(time.second());
                break;
            case u'/':
                text += QLatin1Char(locale.DateSeparator);
                break;
            case u':':
                text += QLatin1Char(locale.TimeSeparator);
                break;
            default:
                text += pattern.sliced(at, length);
        }
        if (letter.isLetter()) afterHours = letter == u'h';
    }
    return text;
}

QString DateText(double dateTime, const Locale& locale) {
    return FormatDateTime(locale.ShortDateFormat, dateTime, locale);
}

QString TimeText(double dateTime, const Locale& locale) {
    return FormatDateTime(locale.LongTimeFormat, dateTime, locale);
}

QString DateTimeText(double dateTime, const Locale& locale, Seconds seconds) {
    return FormatDateTime(locale.ShortDateFormat, dateTime, locale, seconds) + u' ' +
           FormatDateTime(locale.LongTimeFormat, dateTime, locale, seconds);
}

DateTimeParser::DateTimeParser(const Locale& locale)
    : dateSeparator(locale.DateSeparator), timeSeparator(locale.TimeSeparator) {
    const QString format = locale.ShortDateFormat.toLower();
    const std::array at = {format.indexOf(u'y'), format.indexOf(u'm'), format.indexOf(u'd')};
    for (int field = 0; field < 3; ++field) {
        place[field] = static_cast<int>(std::ranges::count_if(at, [&](qsizetype other) { return other < at[field]; }));
    }
}

std::optional<double> DateTimeParser::Parse(std::string_view text) const {
    SkipBlanks(text);
    std::string_view rest = text;
    const auto date = TakeDate(rest);
    if (!date) return ParseTime(text);
    SkipBlanks(rest);
    if (rest.empty()) return date;
    const auto time = ParseTime(rest);
    return time ? std::optional(*date + *time) : std::nullopt;
}

std::optional<double> DateTimeParser::TakeDate(std::string_view& text) const {
    std::array<Digits, 3> fields;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !Take(text, dateSeparator)) return std::nullopt;
        fields[i] = TakeDigits(text);
        if (fields[i].Length == 0 || fields[i].Length > 4) return std::nullopt;
    }
    auto [year, yearDigits] = fields[place[0]];
    const auto month = static_cast<unsigned>(fields[place[1]].Value);
    const auto day = static_cast<unsigned>(fields[place[2]].Value);
    if (yearDigits <= 2) year += year < 70 ? 2000 : 1900;

    namespace chrono = std::chrono;
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    if (year < 1 || month > 12 || day > 31 || !date.ok()) return std::nullopt;
    return static_cast<double>((chrono::sys_days(date) - chrono::sys_days(chrono::year(1899) / 12 / 30)).count());
}

std::optional<double> DateTimeParser::ParseTime(std::string_view text) const {
    Digits hour = TakeDigits(text);
    if (hour.Length == 0 || !Take(text, timeSeparator)) return std::nullopt;
    const Digits minute = TakeDigits(text);
    Digits second{0, 1};
    if (Take(text, timeSeparator)) second = TakeDigits(text);
    double fraction = 0;
    if (Take(text, '.') || Take(text, ',')) {
        const Digits digits = TakeDigits(text);
        fraction = digits.Value / std::pow(10.0, digits.Length);
    }
    SkipBlanks(text);
    const bool pm = Take(text, 'P') || Take(text, 'p');
    if (pm || Take(text, 'A') || Take(text, 'a')) {
        if (hour.Value > 12 || !(Take(text, 'M') || Take(text, 'm'))) return std::nullopt;
        hour.Value = hour.Value % 12 + (pm ? 12 : 0);
        SkipBlanks(text);
    }
    if (!text.empty() || minute.Length == 0 || second.Length == 0) return std::nullopt;
    if (!QTime::isValid(hour.Value, minute.Value, second.Value)) return std::nullopt;
    return (hour.Value * 3600 + minute.Value * 60 + second.Value + fraction) / 86400;
}

}  // namespace platform
