#include "calibration/CalTable.h"

#include "calibration/TableText.h"
#include "platform/text/TextFile.h"

namespace calibration {

CalTable ParseCalTable(QByteArrayView text, const platform::Locale& locale) {
    CalTable table;
    for (const auto& row : ParseTableRows(text, 4, locale)) table.push_back({row[0], row[1], row[2], row[3]});
    return table;
}

CalTable ReadCalTable(const QString& path, const platform::Locale& locale) {
    return ParseCalTable(platform::ReadFile(path, MaxTableFileSize), locale);
}

}  // namespace calibration
