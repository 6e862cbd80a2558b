#pragma once

#include <optional>
#include <string_view>

#include <QStringList>

#include "platform/text/DateTime.h"

namespace graph {

/// How a file writes its dates and times, as the user confirms it.
struct DateTimeFormat {
    QString Date;
    QString Time;
    /// Each row begins with a date and a time that are not used.
    bool DoubleTimeColumns = false;
};

/// The formats that are offered; the user may type others.
QStringList DateFormats();
QStringList TimeFormats();
/// "dd/MM/yyyy" or "MM/dd/yyyy", with this separator.
QString YearLastFormat(QChar separator, bool dayFirst);
bool IsDayFirst(const platform::Locale& locale);

/// The likeliest formats of a date-time text.
DateTimeFormat GuessDateTimeFormat(const QString& text, const platform::Locale& locale);

/// Puts the month's number for the first month name. False if there is none.
bool ReplaceMonthName(QString& text, const platform::Locale& locale);

/// Reads the date-times of one file, which are all written like `example`.
class DateTimeReader {
public:
    DateTimeReader(const platform::Locale& locale, QString example);

    std::optional<double> Parse(std::string_view text) const;

private:
    platform::Locale locale;
    platform::DateTimeParser parser;
    bool monthNames;
};

}  // namespace graph
