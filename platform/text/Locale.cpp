#include "platform/text/Locale.h"

#include <QLocale>
#include <QRegularExpression>

namespace platform {
namespace {

/// The first character outside "A".."z", unless it is the format's last.
char SeparatorOf(const QString& format, char fallback) {
    for (const QChar c : QStringView(format).left(std::max<qsizetype>(format.size() - 1, 0))) {
        if (c < u'A' || c > u'z') return c.unicode() < 128 ? c.toLatin1() : fallback;
    }
    return fallback;
}

/// Keeps the order of the fields and their separator; Qt's own short formats have two-digit years.
QString NumericDateFormat(const QString& format) {
    QStringList fields = {"dd", "MM", "yyyy"};
    std::ranges::sort(fields, {}, [&](const QString& field) { return format.indexOf(field[0]); });
    const qsizetype separator = format.indexOf(QRegularExpression("[-./]"));
    return fields.join(separator < 0 ? u'/' : format[separator]);
}

}  // namespace

Locale Locale::From(const QLocale& source) {
    Locale locale;
    const bool comma = source.decimalPoint() == ",";
    locale.DecimalSeparator = comma ? ',' : '.';
    locale.ListSeparator = comma ? ';' : ',';
    const QString group = source.groupSeparator();
    locale.ThousandsSeparator = group.isEmpty() || group[0].isSpace() ? u' ' : group[0];
    for (int month = 1; month <= 12; ++month) {
        locale.ShortMonthNames[month - 1] = source.monthName(month, QLocale::ShortFormat).remove(u'.');
        locale.LongMonthNames[month - 1] = source.monthName(month, QLocale::LongFormat);
    }
    const bool twelveHours = source.timeFormat(QLocale::ShortFormat).contains("ap", Qt::CaseInsensitive);
    return locale.WithFormats(NumericDateFormat(source.dateFormat(QLocale::ShortFormat)),
                              twelveHours ? "hh:mm:ss AMPM" : "HH:mm:ss");
}

Locale Locale::System() {
    return From(QLocale::system());
}

Locale Locale::WithFormats(const QString& dateFormat, const QString& timeFormat) const {
    Locale locale = *this;
    locale.ShortDateFormat = dateFormat;
    locale.ShortDateFormat.replace(QRegularExpression("[Mm]{3,4}"), "MM");
    locale.LongTimeFormat = timeFormat;
    locale.DateSeparator = SeparatorOf(dateFormat, DateSeparator);
    locale.TimeSeparator = SeparatorOf(timeFormat, TimeSeparator);
    return locale;
}

}  // namespace platform
