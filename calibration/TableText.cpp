#include "calibration/TableText.h"

#include "calibration/CalError.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace calibration {

std::vector<std::vector<double>> ParseTableRows(QByteArrayView text, int columns, const platform::Locale& locale) {
    constexpr int HeaderLines = 4;
    const QStringList lines = platform::SplitLines(QString::fromLatin1(text));
    std::vector<std::vector<double>> rows;
    for (qsizetype line = HeaderLines; line < lines.size(); ++line) {
        std::vector<double>& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const QString field = lines[line].section(u',', column, column + 1 < columns ? column : -1);
            const auto number = platform::ParseNumber(field, locale);
            if (!number) throw CalError(CalError::tr("Line %1 of the calibration table is invalid").arg(line + 1));
            row.push_back(*number);
        }
    }
    return rows;
}

}  // namespace calibration
