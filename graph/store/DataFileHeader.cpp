#include "graph/store/DataFileHeader.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

#include "graph/store/DataFileFormat.h"
#include "graph/store/LineReader.h"

namespace graph {
namespace {

constexpr int MaxSerialLength = 30;
constexpr int MaxCalDateLength = 25;

QString AfterColon(const QString& line) {
    return line.mid(line.indexOf(u':') + 1);
}

/// Save Data ends every header line with its delimiter.
QString WithoutSeparatorsAtEnds(QStringView text, char listSeparator) {
    const auto separator = [&](QChar c) { return c.isSpace() || c == QLatin1Char(listSeparator); };
    while (!text.isEmpty() && separator(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && separator(text.back())) text.chop(1);
    return text.toString();
}

QString CalDateOf(const QString& line, char listSeparator) {
    const QString text = AfterColon(line);
    const qsizetype first = std::max<qsizetype>(text.indexOf(u'/') - 4, 0);
    return WithoutSeparatorsAtEnds(text.mid(first), listSeparator).left(MaxCalDateLength);
}

QString StartTextOf(const QString& line, char listSeparator) {
    // Either list separator may follow the date or the time: a file may come from a Graph under the other locale.
    QString text = AfterColon(line).replace(u'\t', u' ').replace(QLatin1Char(listSeparator), u' ');
    text.replace(u',', u' ').replace(u';', u' ');
    qsizetype inDate = std::max({text.indexOf(u'.'), text.indexOf(u'-'), text.indexOf(u'/')});
    if (inDate < 0) inDate = std::max<qsizetype>(text.lastIndexOf(u':'), 0);
    const QStringList words = text.mid(text.lastIndexOf(u' ', inDate) + 1).split(u' ', Qt::SkipEmptyParts);
    const QString mark = QRegularExpression("[AaPp][Mm]").match(words.mid(2).join(u' ')).captured();
    return (words.mid(0, 2).join(u' ') + u' ' + mark).trimmed();
}

class HeaderReader {
public:
    HeaderReader(const QString& path, const platform::Locale& locale, ReadPrompts& prompts)
        : lines(path), locale(locale), prompts(prompts) {
        header.Locale = locale;
        header.Start = std::floor(platform::Now());
    }

    std::optional<DataFileHeader> Read() {
        std::string row = ReadUpToFirstRow();
        if (row.empty()) return std::nullopt;
        // The second row decides, if there is one.
        if (std::string second = NextRow(); !second.empty()) row = std::move(second);
        ExamineRow(std::string_view(row).substr(0, row.find('&')));
        ExamineHeadings();
        return header;
    }

private:
    std::string ReadUpToFirstRow() {
        while (const auto bytes = lines.Next()) {
            const QString line = platform::DecodeText(*bytes);
            const HeaderLine kind = KindOfHeaderLine(line);
            if (kind == HeaderLine::DataRow) return IsRow(*bytes) ? std::string(*bytes) : NextRow();
            CountHeaderLine();
            if (kind == HeaderLine::ColumnNames) {
                nameRow = Trimmed(*bytes);
                unitsRow = lines.Next().value_or("");
                CountHeaderLine();
                return NextRow();
            }
            TakeKeywordLine(kind, line);
        }
        return {};
    }

    void CountHeaderLine() {
        if (lines.Position() > MaxHeaderSize) throw InvalidFileError();
        ++header.LineCount;
    }

    void TakeKeywordLine(HeaderLine kind, const QString& line) {
        if (kind == HeaderLine::StartOfJob) {
            AskDateTimeFormat(StartTextOf(line, locale.ListSeparator));
        } else if (kind == HeaderLine::Calibration) {
            header.CalDate = CalDateOf(line, locale.ListSeparator);
        } else if (kind == HeaderLine::SerialNumber || kind == HeaderLine::QuartzSerialNumber) {
            const char separator = kind == HeaderLine::SerialNumber ? locale.ListSeparator : ',';
            header.SerialNumber = WithoutSeparatorsAtEnds(AfterColon(line), separator).left(MaxSerialLength);
        }
    }

    static bool IsRow(std::string_view line) { return Trimmed(line).size() > 1; }

    /// Empty at the end of the file.
    std::string NextRow() {
        while (const auto line = lines.Next()) {
            if (IsRow(*line)) return std::string(*line);
        }
        return {};
    }

    void AskDateTimeFormat(const QString& text) {
        const DateTimeFormat format = prompts.AskDateTimeFormat(text, GuessDateTimeFormat(text, header.Locale));
        header.Locale = locale.WithFormats(format.Date, format.Time);
        header.UnusedTokens = format.DoubleTimeColumns ? 2 : 0;
        header.Start = prompts.ReadStart(text, header.Locale);
        startKnown = true;
    }

    void ExamineRow(std::string_view row) {
        header.RowSize = row.size();
        const auto hasDateTime = [](Tokens from) { return from.Rest().find_first_of("/:") != std::string::npos; };
        std::string dateTime;
        Tokens tokens(Trimmed(row), locale.ListSeparator);
        if (!startKnown && hasDateTime(tokens)) {
            Tokens first = tokens;
            TakeDateTime(first, dateTime);
            AskDateTimeFormat(platform::DecodeText(dateTime));
        }
        tokens.Skip(header.UnusedTokens);
        if (hasDateTime(tokens)) {
            TakeDateTime(tokens, dateTime);
            ChooseRowFormat(dateTime);
        } else {
            tokens.Skip(1);
        }
        while (!tokens.Next().empty()) ++header.Columns;
    }

    /// Without "24 Hour Format", Save Data writes the start year first, but the rows in the order of its own locale,
    /// which need not be this one. The right order is the one that puts an early row close to the start.
    void ChooseRowFormat(std::string_view example) {
        const auto readerFor = [&](const QString& dateFormat) {
            return DateTimeReader(header.Locale.WithFormats(dateFormat, header.Locale.LongTimeFormat),
                                  platform::DecodeText(example));
        };
        header.RowDateTimes = readerFor(header.Locale.ShortDateFormat);
        if (header.RowDateTimes->Parse(example)) return;

        const QLatin1Char separator(header.Locale.DateSeparator);
        const DateTimeReader own = readerFor(YearLastFormat(separator, IsDayFirst(locale)));
        const DateTimeReader swapped = readerFor(YearLastFormat(separator, !IsDayFirst(locale)));
        const auto nearStart = [&](const DateTimeReader& reader) {
            const auto read = reader.Parse(example);
            return read && std::abs(*read - header.Start) < 1;
        };
        header.RowDateTimes = !own.Parse(example) || (nearStart(swapped) && !nearStart(own)) ? swapped : own;
    }

    void ExamineHeadings() {
        Tokens names(nameRow, locale.ListSeparator);
        Tokens units(Trimmed(unitsRow), locale.ListSeparator);
        const int unused = header.UnusedTokens > 0 ? 1 : 0;
        names.Skip(unused);
        units.Skip(unused);
        const std::string_view timeUnit = units.Rest();
        if (timeUnit.size() > 2 && timeUnit.find_first_of("sS") < 2) header.UnitsPerHour = 3600;
        header.Names = names.Texts().mid(1);
        header.Units = units.Texts().mid(1);
    }

    LineReader lines;
    const platform::Locale& locale;
    ReadPrompts& prompts;
    DataFileHeader header;
    std::string nameRow;
    std::string unitsRow;
    bool startKnown = false;
};

}  // namespace

std::optional<DataFileHeader> ReadDataFileHeader(const QString& path, const platform::Locale& locale,
                                                 ReadPrompts& prompts) {
    return HeaderReader(path, locale, prompts).Read();
}

void TakeDateTime(Tokens& tokens, std::string& text) {
    text.assign(tokens.Next());
    text.append(" ").append(tokens.Next());
    const std::string_view mark = Tokens(tokens).Next();
    if (mark.size() == 2 && mark.find_first_of("AaPp") == 0 && mark.find_first_of("Mm") == 1) {
        text.append(" ").append(tokens.Next());
    }
}

}  // namespace graph
