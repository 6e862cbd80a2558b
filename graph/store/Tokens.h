#pragma once

#include <string_view>

#include <QStringList>

#include "platform/text/Encoding.h"

namespace graph {

/// Cuts a line at runs of blanks, tabs and list separators.
class Tokens {
public:
    Tokens(std::string_view line, char listSeparator)
        : next(line.data()), end(line.data() + line.size()), listSeparator(listSeparator) {}

    /// Empty when there are no more.
    std::string_view Next() {
        const char* first = Rest().data();
        const char* last = first;
        while (last != end && !IsSeparator(*last)) ++last;
        next = last;
        return {first, last};
    }

    /// The line from the next token on.
    std::string_view Rest() const {
        const char* first = next;
        while (first != end && IsSeparator(*first)) ++first;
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
