#include "graph/report/Elevations.h"

#include <algorithm>

#include "platform/text/Numbers.h"

namespace graph {
namespace {

bool LooksNumeric(const QString& text, QChar separator) {
    return !text.isEmpty() && std::ranges::all_of(text, [separator](QChar character) {
        return character == separator || (character >= u'.' && character <= u'9');
    });
}

int DecimalsOf(const QString& text, QChar separator) {
    return static_cast<int>(text.section(separator, 1).size());
}

}  // namespace

std::optional<QString> ElevationDifference(const QString& kellyBushing, const QString& casingFlange,
                                           const platform::Locale& locale) {
    const QChar separator = QChar::fromLatin1(locale.DecimalSeparator);
    if (!LooksNumeric(kellyBushing, separator) || !LooksNumeric(casingFlange, separator)) return std::nullopt;
    const auto upper = platform::ParseNumber(kellyBushing, locale);
    const auto lower = platform::ParseNumber(casingFlange, locale);
    if (!upper || !lower) return QString();
    // Unrounded, 1250.1 less 1250 would read 0.0999999999999091.
    const int decimals =
        std::min(std::max(DecimalsOf(kellyBushing, separator), DecimalsOf(casingFlange, separator)), 15);
    const auto rounded = platform::ParseNumber(platform::FormatFixed(*upper - *lower, 15, decimals, locale), locale);
    return platform::FormatGeneral(rounded.value_or(*upper - *lower), locale);
}

}  // namespace graph
