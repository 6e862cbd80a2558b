#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Locale.h"

namespace platform {

/// A number is the whole trimmed text, and finite.
std::optional<double> ParseNumber(std::string_view text, char decimalSeparator);
std::optional<double> ParseNumber(QStringView text, const Locale& locale);
std::optional<int> ParseInteger(QStringView text);

/// Rounds once, half away from zero, at `precision` significant digits or at `decimals` decimals, whichever
/// comes first, and pads with zeros.
QString FormatFixed(double value, int precision, int decimals, const Locale& locale);
/// FormatFixed for writers of long files.
void AppendFixed(std::string& out, double value, int precision, int decimals, char decimalSeparator);
/// FormatFixed with thousands separators.
QString FormatNumber(double value, int precision, int decimals, const Locale& locale);
/// The shortest text within 15 significant digits: "1234.5", "1E20".
QString FormatGeneral(double value, const Locale& locale);
/// 23 characters, always with ".": " 1.23450000000000E+0003".
QString FormatScientific(double value);

/// Truncates toward zero and saturates. Not-a-number gives 0.
template <typename Integer = int>
Integer Trunc(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return std::isnan(value) ? 0 : static_cast<Integer>(value);
}

}  // namespace platform
