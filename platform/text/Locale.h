#pragma once

#include <QStringList>

class QLocale;

namespace platform {

/// How numbers, dates and lists are written. A default-constructed one has "." as its decimal separator,
/// which is what file formats with fixed separators use.
struct Locale {
    char DecimalSeparator = '.';
    char ListSeparator = ',';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    QChar ThousandsSeparator = u',';
    /// Always numeric, with a four-digit year.
    QString ShortDateFormat = "MM/dd/yyyy";
    QString LongTimeFormat = "HH:mm:ss";
    QStringList ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QStringList LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

    static Locale From(const QLocale& source);
    static Locale System();

    /// A copy with these formats and the separators that they use. Month names become month numbers.
    Locale WithFormats(const QString& dateFormat, const QString& timeFormat) const;
};

}  // namespace platform
