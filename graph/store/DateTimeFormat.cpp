#include "graph/store/DateTimeFormat.h"

#include <QRegularExpression>

#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

QString GuessDateFormat(const QString& text, const platform::Locale& locale) {
    const QStringList formats = DateFormats();
    for (qsizetype base = 0; base < formats.size(); base += 3) {
        const QChar separator = formats[base][4];
        if (!text.contains(separator)) continue;
        const QString date = text.section(u' ', 0, 0);
        if (date.contains(QRegularExpression("[A-Za-z]"))) return formats[base + 2];
        const auto number = [&](int part) { return platform::ParseInteger(date.section(separator, part, part)); };
        const auto middle = number(1);
        if (!middle) break;
        if (*middle <= 12 && number(2).value_or(0) <= 31) return formats[base];
        // The user's own order of day and month, unless the numbers rule it out.
        return YearLastFormat(separator, *middle <= 12 && (number(0).value_or(0) > 12 || IsDayFirst(locale)));
    }
    return formats[0];
}

}  // namespace

QStringList DateFormats() {
    // For each separator: year first, month first, month name first.
    return {"yyyy/MM/dd",  "MM/dd/yyyy", "MMM/dd/yyyy", "yyyy-MM-dd", "MM-dd-yyyy",
            "MMM-dd-yyyy", "yyyy.MM.dd", "MM.dd.yyyy",  "MMM.dd.yyyy"};
}

QStringList TimeFormats() {
    return {"HH:mm:ss", "hh:mm:ss AMPM"};
}

QString YearLastFormat(QChar separator, bool dayFirst) {
    return QString(dayFirst ? "dd/MM/yyyy" : "MM/dd/yyyy").replace(u'/', separator);
}

bool IsDayFirst(const platform::Locale& locale) {
    return locale.ShortDateFormat.startsWith(u'd', Qt::CaseInsensitive);
}

DateTimeFormat GuessDateTimeFormat(const QString& text, const platform::Locale& locale) {
    // Only an AM or PM after the date means the 12-hour clock: "Mar" and "May" in the date do not.
    const bool twelveHours = text.section(u' ', 1).contains(u'm', Qt::CaseInsensitive);
    const bool localeFits = locale.LongTimeFormat.contains(u' ') == twelveHours;
    return {GuessDateFormat(text, locale), localeFits ? locale.LongTimeFormat : TimeFormats().at(twelveHours ? 1 : 0)};
}

bool ReplaceMonthName(QString& text, const platform::Locale& locale) {
    for (int month = 1; month <= 12; ++month) {
        for (const QString& name : {locale.LongMonthNames[month - 1], locale.ShortMonthNames[month - 1]}) {
            const qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive);
            if (at < 0) continue;
            text.replace(at, name.size(), QString::asprintf("%02d", month));
            return true;
        }
    }
    return false;
}

DateTimeReader::DateTimeReader(const platform::Locale& locale, QString example)
    : locale(locale), parser(locale), monthNames(ReplaceMonthName(example, locale)) {}

std::optional<double> DateTimeReader::Parse(std::string_view text) const {
    if (!monthNames) return parser.Parse(text);
    QString numeric = platform::DecodeText(text);
    ReplaceMonthName(numeric, locale);
    return parser.Parse(numeric.toStdString());
}

}  // namespace graph
