#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <QStringList>

#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"

namespace graph {

/// Cuts a line at runs of blanks, tabs and list separators.
class Tokens {
public:
    Tokens(std::string_view line, char listSeparator)
        : next(line.data()), end(line.data() + line.size()), listSeparator(listSeparator) {}

    /// Empty when there are no more.
    std::string_view Next() {
        const std::string_view rest = Rest();
        const char* last = next;
        while (last != end && !IsSeparator(*last)) ++last;
        next = last;
        return {rest.data(), last};
    }

    /// Takes the next token. Nothing if it is no number, or there is none.
    std::optional<double> NextNumber(char decimalSeparator) {
        // Nearly all are plain decimals. Their digits and their power of ten are both exact in a double, so one
        // division gives the correctly rounded value.
        static constexpr std::array Powers = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const bool negative = Rest().starts_with('-');
        const char* at = negative ? next + 1 : next;
        std::uint64_t digits = 0;
        const size_t whole = TakeDigits(at, digits);
        const size_t decimals = at != end && *at == decimalSeparator ? TakeDigits(++at, digits) : 0;
        if (whole == 0 || whole + decimals >= Powers.size() || (at != end && !IsSeparator(*at)) ||
            decimalSeparator == listSeparator) {
            return platform::ParseNumber(Next(), decimalSeparator);
        }
        next = at;
        const double value = static_cast<double>(static_cast<std::int64_t>(digits)) / Powers[decimals];
        return negative ? -value : value;
    }

    /// The line from the next token on.
    std::string_view Rest() {
        const char* first = next;
        while (first != end && IsSeparator(*first)) ++first;
        next = first;
        return {first, end};
    }

    void Skip(int count) {
        for (; count > 0; --count) Next();
    }

    /// The tokens that are left, as texts.
    QStringList Texts() {
        QStringList texts;
        for (auto token = Next(); !token.empty(); token = Next()) texts << platform::DecodeText(token);
        return texts;
    }

private:
    bool IsSeparator(char c) const { return c == ' ' || c == '\t' || c == listSeparator; }

    /// Adds the digits at `at` to a number, and returns how many there were.
    size_t TakeDigits(const char*& at, std::uint64_t& number) const {
        const char* first = at;
        for (; at != end && *at >= '0' && *at <= '9'; ++at) number = number * 10 + (*at - '0');
        return at - first;
    }

    const char* next;
    const char* end;
    char listSeparator;
};

/// Without blanks and control characters at its ends.
inline std::string_view Trimmed(std::string_view text) {
    const auto blank = [](unsigned char c) { return c <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace graph
