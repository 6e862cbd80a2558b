#include "platform/text/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A magnitude as 0.Digits times ten to the power of Point. Zero has no digits.
struct Decimal {
    std::string Digits;
    int Point = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }
};

Decimal Rounded(double value, int precision, int decimals = 1000) {
    if (value == 0) return {};
    // With this many digits a tie is told from its neighbours, so there is only one rounding.
    std::array<char, 64> text{};
    char* end = std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, 40).ptr;
    char* exponent = std::find(text.data(), end, 'e');
    Decimal number{text[0] + std::string(text.data() + 2, exponent), *ParseWhole<int>({exponent + 1, end}) + 1};

    const int kept = std::min(precision, number.Point + decimals);
    const bool up = number.DigitAt(kept) >= '5';
    number.Digits.resize(std::max(kept, 0), '0');
    while (!number.Digits.empty() && number.Digits.back() == (up ? '9' : '0')) number.Digits.pop_back();
    if (!up) return number.Digits.empty() ? Decimal{} : number;
    if (number.Digits.empty()) return {"1", number.Point + 1};
    ++number.Digits.back();
    return number;
}

void AppendDecimal(std::string& out, bool negative, const Decimal& number, int decimals, char separator) {
    if (negative && !number.Digits.empty()) out += '-';
    for (int i = std::min(0, number.Point - 1); i < number.Point; ++i) out += number.DigitAt(i);
    if (decimals > 0) out += separator;
    for (int i = 0; i < decimals; ++i) out += number.DigitAt(number.Point + i);
}

/// Integer arithmetic for the usual case: few digits, and safely away from a tie.
bool AppendQuickly(std::string& out, double value, int precision, int decimals, char separator) {
    static constexpr std::array Powers = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals < 0 || decimals > 15) return false;
    const double scaled = std::abs(value) * Powers[decimals];
    if (!(scaled < Powers[std::clamp(precision, 0, 15)])) return false;
    auto whole = static_cast<std::int64_t>(scaled);
    const double overHalf = scaled - static_cast<double>(whole) - 0.5;
    if (std::abs(overHalf) <= scaled * std::numeric_limits<double>::epsilon()) return false;
    if (overHalf > 0) ++whole;

    std::array<char, 24> text;
    char* first = text.end();
    const bool negative = value < 0 && whole != 0;
    for (int written = 0; written <= decimals || whole != 0; ++written, whole /= 10) {
        if (written == decimals && decimals > 0) *--first = separator;
        *--first = static_cast<char>('0' + whole % 10);
    }
    if (negative) *--first = '-';
    out.append(first, text.end() - first);
    return true;
}

const char* NonFiniteText(double value) {
    return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, char decimalSeparator) {
    if (decimalSeparator == '.') return ParseWhole<double>(text);
    if (text.find('.') != std::string_view::npos) return std::nullopt;
    std::string withPoint(text);
    std::ranges::replace(withPoint, decimalSeparator, '.');
    return ParseWhole<double>(withPoint);
}

std::optional<double> ParseNumber(QStringView text, const Locale& locale) {
    return ParseNumber(text.toUtf8().toStdString(), locale.DecimalSeparator);
}

std::optional<int> ParseInteger(QStringView text) {
    return ParseWhole<int>(text.toUtf8().toStdString());
}

void AppendFixed(std::string& out, double value, int precision, int decimals, char decimalSeparator) {
    if (AppendQuickly(out, value, precision, decimals, decimalSeparator)) return;
    if (std::isfinite(value)) {
        AppendDecimal(out, value < 0, Rounded(value, precision, decimals), decimals, decimalSeparator);
    } else {
        out += NonFiniteText(value);
    }
}

QString FormatFixed(double value, int precision, int decimals, const Locale& locale) {
    std::string text;
    AppendFixed(text, value, precision, decimals, locale.DecimalSeparator);
    return QString::fromStdString(text);
}

QString FormatNumber(double value, int precision, int decimals, const Locale& locale) {
    QString text = FormatFixed(value, precision, decimals, locale);
    if (!std::isfinite(value)) return text;
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeEnd = text.size() - (decimals > 0 ? decimals + 1 : 0);
    for (qsizetype at = wholeEnd - 3; at > firstDigit; at -= 3) text.insert(at, locale.ThousandsSeparator);
    return text;
}

QString FormatGeneral(double value, const Locale& locale) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Decimal number = Rounded(value, 15);
    const bool scientific = number.Point > 15 || number.Point < -4;
    const int exponent = scientific ? std::exchange(number.Point, 1) - 1 : 0;
    std::string text;
    AppendDecimal(text, value < 0, number, static_cast<int>(number.Digits.size()) - number.Point,
                  locale.DecimalSeparator);
    if (scientific) text += "E" + std::to_string(exponent);
    return QString::fromStdString(text);
}

QString FormatScientific(double value) {
    if (!std::isfinite(value)) return QString(NonFiniteText(value)).rightJustified(23);
    Decimal number = Rounded(value, 15);
    const int exponent = value == 0 ? 0 : std::exchange(number.Point, 1) - 1;
    std::string text = value < 0 ? "" : " ";
    AppendDecimal(text, value < 0, number, 14, '.');
    return QString::fromStdString(text) + QString::asprintf("E%+05d", exponent);
}

}  // namespace platform
