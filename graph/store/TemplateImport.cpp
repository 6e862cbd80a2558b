#include "graph/store/TemplateImport.h"

#include <algorithm>

#include <QFileInfo>

#include "graph/store/DataFileFormat.h"
#include "graph/store/LineReader.h"
#include "graph/store/Tokens.h"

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
        Tokens tokens(row, layout.Locale.ListSeparator);
        if (tokens.Rest().empty()) return true;
        const auto time = layout.RealTime ? TakeRealTime(tokens) : TakeHours(tokens);
        if (!time) {
            prompts.ReportWrongDateTimeFormat();
            return false;
        }
        if (target.Count() > 0 && *time < target.Curves()[0].LastTime() && !AcceptDisorder()) return false;
        TakeValues(tokens);
        target.AddRow(*time, values);
        TakeAnnotation(tokens);
        return true;
    }

private:
    /// What follows an "&" is no data. Where a row ends early, the row before it fills the gap.
    static bool HasData(Tokens& tokens) { return !tokens.Rest().empty() && !tokens.Rest().starts_with('&'); }

    std::optional<double> TakeHours(Tokens& tokens) const {
        if (layout.FirstColumn == 1) return Tokens(tokens).NextNumber(layout.Locale.DecimalSeparator);
        const auto hours = tokens.NextNumber(layout.Locale.DecimalSeparator);
        for (int column = 2; column < layout.FirstColumn && HasData(tokens); ++column) tokens.Next();
        return hours;
    }

    std::optional<double> TakeRealTime(Tokens& tokens) {
        dateTime.clear();
        for (std::string& token : timeTokens) {
            if (HasData(tokens)) token = tokens.Next();
            dateTime.append(" ").append(token);
        }
        const auto read = dateTimes.Parse(dateTime);
        return read ? std::optional((*read - start) * 24) : std::nullopt;
    }

    void TakeValues(Tokens& tokens) {
        const int columns = std::min(layout.Columns, ImportTemplate::MaxTokens - layout.FirstColumn + 1);
        for (int column = 0; column < columns && HasData(tokens); ++column) {
            const auto value = tokens.NextNumber(layout.Locale.DecimalSeparator);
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

    void TakeAnnotation(Tokens& tokens) {
        const std::string_view rest = tokens.Rest();
        const size_t mark = tokens.Next().find('&');
        if (mark == std::string_view::npos) return;
        const std::string_view text = rest.substr(mark + 1);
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
    TemplateRows rows(layout, startText, target.Curves().back().StartDate, target, prompts);
    while (line && rows.Read(Trimmed(*line))) line = lines.Next();
    // The curves that the user has confirmed keep at least one point.
    if (target.Count() == 0) target.AddRow(0, std::vector<double>(layout.Columns));
    target.Finish();

    store = std::move(target.Store);
    store.RegroupCorrespond();
    return true;
}

}  // namespace graph
