#pragma once

#include <vector>

#include <QByteArrayView>

#include "platform/text/Locale.h"

namespace calibration {

/// Room for several thousand points, far more than any calibration bench records.
inline constexpr qint64 MaxTableFileSize = 1 << 20;

/// The layout that ".dat" and ".tdat" files share: four lines of free text, then rows of numbers between commas.
/// The last number takes the rest of its line, so it alone can hold a decimal comma.
std::vector<std::vector<double>> ParseTableRows(QByteArrayView text, int columns, const platform::Locale& locale);

}  // namespace calibration
