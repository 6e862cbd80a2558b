#include "graph/store/TemplateImport.h"

#include <array>

#include <QFileInfo>

#include "graph/store/DataFileFormat.h"
#include "graph/store/LineReader.h"
#include "graph/store/Tokens.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

constexpr size_t PreviewLines = 100;

class TemplateRows {
public:
    TemplateRows(const ImportTemplate& layout, const QString& startText, double start, CurveImport& target,
                 ReadPrompts& prompts)
        : layout(layout),
          dateTimes(layout.Locale, startText),
          start(start),
          target(target),
          prompts(prompts),
          timeTokens(layout.FirstColumn - 1),
          values(layout.Columns) {}

    /// False if reading ends here.
    bool Read(std::string_view row) {
        Split(row);
        if (tokenCount == 0) return true;
        const auto time =
            layout.RealTime ? RealTime() : platform::ParseNumber(tokens[0], layout.Locale.DecimalSeparator);
        if (!time) {
            prompts.ReportWrongDateTimeFormat();
            return false;
        }
        if (target.Count() > 0 && *time < target.Curves()[0].LastTime() && !AcceptDisorder()) return false;
        TakeValues();
        target.AddRow(*time, values);
        TakeAnnotation(row);
        return true;
    }

private:
    void Split(std::string_view row) {
        Tokens rest(row, layout.Locale.ListSeparator);
        for (tokenCount = 0; tokenCount < ImportTemplate::MaxTokens;) {
            const std::string_view token = rest.Next();
            if (token.empty()) break;
            tokens[tokenCount++] = token;
            if (token.front() == '&') break;
        }
    }

    // Where a row is short, the row before it fills the gap.

    std::optional<double> RealTime() {
        dateTime.clear();
        for (int i = 0; i < std::ssize(timeTokens); ++i) {
            if (i < tokenCount) timeTokens[i] = tokens[i];
            dateTime.append(" ").append(timeTokens[i]);
        }
        const auto read = dateTimes.Parse(dateTime);
        return read ? std::optional((*read - start) * 24) : std::nullopt;
    }

    void TakeValues() {
        for (int column = 0, i = layout.FirstColumn - 1; column < layout.Columns && i < tokenCount; ++column, ++i) {
            const auto value = platform::ParseNumber(tokens[i], layout.Locale.DecimalSeparator);
            values[column] = value.value_or(column == 0 ? 0 : values[column]);
        }
    }

    /// The question is put for each column.
    bool AcceptDisorder() const {
        for (int column = 0; column < layout.Columns; ++column) {
            if (!prompts.ContinueOutOfOrder(target.Count() + 1)) return false;
        }
        return true;
    }

    void TakeAnnotation(std::string_view row) {
        const int afterValues = layout.FirstColumn - 1 + layout.Columns;
        if (afterValues >= tokenCount || tokens[afterValues].find('&') == std::string_view::npos) return;
        const std::string_view text = row.substr(row.find('&', tokens[afterValues].data() - row.data()) + 1);
        auto point = ParseAnnotation(text);
        // Its fields may be separated like the file's columns.
        if (!point) point = ParseAnnotation(Tokens(text, layout.Locale.ListSeparator).Texts().join(u',').toStdString());
        target.Annotate(std::move(point));
    }

    const ImportTemplate& layout;
    DateTimeReader dateTimes;
    double start;
    CurveImport& target;
    ReadPrompts& prompts;
    std::array<std::string_view, ImportTemplate::MaxTokens> tokens;
    int tokenCount = 0;
    std::vector<std::string> timeTokens;
    std::string dateTime;
    std::vector<double> values;
};

}  // namespace

std::vector<std::string> ReadPreviewLines(const QString& path) {
    LineReader file(path);
    std::vector<std::string> lines;
    for (auto line = file.Next(); line; line = file.Next()) {
        lines.emplace_back(Trimmed(*line));
        if (lines.size() == PreviewLines) break;
    }
    return lines;
}

bool ImportWithTemplate(CurveStore& store, const QString& path, const ImportTemplate& layout, ReadPrompts& prompts,
                        const platform::Progress& progress) {
    LineReader lines(path, progress);
    lines.Skip(layout.StartRow - 1);
    auto line = lines.Next();
    if (!line) throw InvalidFileError();
    const QString startText =
        Tokens(Trimmed(*line), layout.Locale.ListSeparator).Texts().mid(0, layout.FirstColumn - 1).join(u' ');

    TCurve pattern;
    pattern.FileName = QFileInfo(path).absoluteFilePath();
    pattern.StartDate = layout.RealTime ? prompts.ReadStart(startText, layout.Locale) : StartNow();
    CurveImport target(store, store.CurveCount());
    if (!target.AddCurves(pattern, layout.Columns, {}, {}, prompts)) return false;

    target.Reserve(lines.Size(), line->size());
    TemplateRows rows(layout, startText, pattern.StartDate, target, prompts);
    while (line && rows.Read(Trimmed(*line))) line = lines.Next();
    // The curves that the user has confirmed keep at least one point.
    if (target.Count() == 0) target.AddRow(0, std::vector<double>(layout.Columns));
    target.Finish();

    store = std::move(target.Store);
    store.RegroupCorrespond();
    return true;
}

}  // namespace graph
