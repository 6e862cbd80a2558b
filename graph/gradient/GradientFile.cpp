#include "graph/gradient/GradientFile.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/LabelResGraph.h"
#include "graph/gradient/TvdFile.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

constexpr QChar Separator = u'X';
constexpr char EndMark[] = "end";
constexpr int ItemColumns = 4;
constexpr int Item2Columns = 2;

constexpr std::array PointNumbers = {
    &TGradientPoint::Time,      &TGradientPoint::Primary,           &TGradientPoint::PrimaryGradient,
    &TGradientPoint::Secondary, &TGradientPoint::SecondaryGradient, &TGradientPoint::Depth,
    &TGradientPoint::TVD};
constexpr std::array Memos = {&WellInfo::Title, &WellInfo::Address, &WellInfo::CompanyID};

QString FlagText(bool flag) {
    return flag ? "TRUE" : "FALSE";
}

bool Spells(QStringView text, bool flag) {
    return text.compare(FlagText(flag), Qt::CaseInsensitive) == 0;
}

/// 0x00BBGGRR
QString ColorText(const QColor& color) {
    return QString::number(color.red() | color.green() << 8 | color.blue() << 16);
}

QString RowText(std::span<const QString> cells) {
    QString line;
    for (QString cell : cells.first(cells.size() - 1)) line += cell.replace(Separator, u'x') + Separator;
    return line + cells.back();
}

/// The last cell takes whatever is left, so it gets the text of a row that lacks separators.
void SplitRow(QString line, std::span<QString> cells) {
    for (QString& cell : cells.first(cells.size() - 1)) {
        const auto end = line.indexOf(Separator);
        if (end < 0) break;
        cell = line.left(end);
        line.remove(0, end + 1);
    }
    cells.back() = line;
}

void AppendPoints(QStringList& lines, const GradientPoints& points, const char* word) {
    lines << QString::number(points.size()) + u' ' + word;
    for (const TGradientPoint& point : points) {
        QString line;
        for (const auto number : PointNumbers) line += platform::FormatScientific(point.*number) + u' ';
        lines << line + FlagText(point.PhaseChange) + Separator + FlagText(point.Computed);
    }
}

void AppendWell(QStringList& lines, const WellInfo& well) {
    for (const WellText memo : Memos) {
        for (const QString& line : MemoLines(well.*memo)) lines << (line == EndMark ? line + u' ' : line);
        lines << EndMark;
    }
    for (const WellField& field : WellFields()) lines << well.*field.Text;
    lines << "";
    const auto appendItems = [&](const char* headings, const ItemTable& items, int columns) {
        lines << headings;
        for (const auto& item : items) lines << RowText(std::span(item).first(columns));
        lines << EndMark;
    };
    appendItems(" TypeXDepthX ToXDepth", well.Items, ItemColumns);
    appendItems(" TypeX", well.Items2, Item2Columns);
    lines << FlagText(well.ApplyRKB) << FlagText(well.IncludePerfs);
}

/// Takes the file's items in turn, and throws at the first that is missing or malformed.
class Reader {
public:
    explicit Reader(const QString& path) : path(path), lines(platform::ReadLines(path)) {}

    /// What is left of the current line.
    QString Line() {
        Require(next < lines.size());
        return lines[next++].mid(std::exchange(column, 0));
    }

    bool Flag() { return Spells(Line(), true); }

    /// Only at the end of the file can a flag have been cut short without a later line being missed.
    bool LastFlag() {
        const QString line = Line();
        Require(Spells(line, true) || Spells(line, false));
        return Spells(line, true);
    }

    double RealLine() {
        const double value = Real();
        Line();
        return value;
    }

    QColor Color() {
        const int value = IntegerLine();
        return {value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF};
    }

    /// Grows point by point, so a false count meets the end of the file before it has cost any memory.
    GradientPoints Points() {
        const int count = IntegerLine();
        Require(count >= 0);
        GradientPoints points;
        while (std::ssize(points) < count) {
            TGradientPoint& point = points.emplace_back();
            for (const auto number : PointNumbers) point.*number = Real();
            std::array<QString, 2> flags;
            SplitRow(Line().mid(1), flags);
            point.PhaseChange = Spells(flags[0], true);
            point.Computed = Spells(flags[1], true);
        }
        return points;
    }

    TvdTable Tvd() {
        TvdTable table;
        for (QString line = Line(); line.contains(Separator); line = Line()) SplitRow(line, table.emplace_back());
        // The headings.
        if (!table.empty()) table.erase(table.begin());
        return table;
    }

    QStringList LinesToEndMark() {
        QStringList block;
        for (QString line = Line(); line != EndMark; line = Line()) block << line;
        return block;
    }

    ItemTable Items(int columns) {
        const QStringList rows = LinesToEndMark().mid(1);
        ItemTable items;
        Require(rows.size() <= std::ssize(items));
        for (int row = 0; row < rows.size(); ++row) SplitRow(rows[row], std::span(items[row]).first(columns));
        return items;
    }

private:
    void Require(bool condition) const {
        if (!condition) throw platform::ReadError(path, LabelResGraph::tr("File is invalid"));
    }

    /// Passes over blanks and line ends.
    QStringView Word() {
        for (;; ++next, column = 0) {
            Require(next < lines.size());
            const QString& line = lines[next];
            const auto isBlank = [](QChar character) { return character.isSpace(); };
            const auto* start = std::find_if_not(line.begin() + column, line.end(), isBlank);
            const auto* end = std::find_if(start, line.end(), isBlank);
            column = end - line.begin();
            if (start != end) return {start, end};
        }
    }

    template <typename Number>
    Number Checked(std::optional<Number> number) const {
        Require(number.has_value());
        return number.value_or(0);
    }

    double Real() { return Checked(platform::ParseNumber(Word(), pointLocale)); }

    int IntegerLine() {
        const int value = Checked(platform::ParseInteger(Word()));
        Line();
        return value;
    }

    const QString path;
    const QStringList lines;
    const platform::Locale pointLocale;
    qsizetype next = 0;
    qsizetype column = 0;
};

WellInfo ReadWell(Reader& reader) {
    WellInfo well;
    for (const WellText memo : Memos) well.*memo = reader.LinesToEndMark().join(u'\n');
    for (const WellField& field : WellFields()) well.*field.Text = reader.Line();
    reader.Line();
    well.Items = reader.Items(ItemColumns);
    well.Items2 = reader.Items(Item2Columns);
    well.ApplyRKB = reader.Flag();
    well.IncludePerfs = reader.LastFlag();
    return well;
}

}  // namespace

void WriteGradientFile(const QString& path, const GradientState& state) {
    const TGradientCurve& gradient = state.Gradient;
    QStringList lines = {gradient.PrimaryName, gradient.PrimaryUnits, gradient.SecondaryName, gradient.SecondaryUnits};
    lines << FlagText(gradient.HasSecondary) << ColorText(gradient.PrimaryColor) << ColorText(gradient.SecondaryColor);
    lines << platform::FormatScientific(gradient.OverallPrimary)
          << platform::FormatScientific(gradient.OverallSecondary);
    AppendPoints(lines, gradient.Points, "GradientPoints");
    AppendPoints(lines, gradient.ExtraPoints, "PhasePoints");
    lines << state.Gg << state.Lg << FlagText(false);

    lines << QString(TvdFileHeadings[0]) + Separator + TvdFileHeadings[1];
    // A row left empty by mistake must not lose those typed below it. Its line is a lone separator, which the reader
    // takes as a row like any other.
    auto end = state.Tvd.end();
    while (end != state.Tvd.begin() && (end - 1)->at(0).isEmpty() && (end - 1)->at(1).isEmpty()) --end;
    for (auto row = state.Tvd.begin(); row != end; ++row) lines << RowText(*row);
    lines << "";
    AppendWell(lines, state.Well);

    // A line break pasted into a one-line text would shift all that follows it.
    for (QString& line : lines) line.replace(u'\r', u' ').replace(u'\n', u' ');
    platform::WriteLines(path, lines);
}

GradientState ReadGradientFile(const QString& path, const GradientState& previous) {
    Reader reader(path);
    GradientState state;
    state.Meters = previous.Meters;
    state.Decimals = previous.Decimals;

    TGradientCurve& gradient = state.Gradient;
    gradient.PrimaryName = reader.Line();
    gradient.PrimaryUnits = reader.Line();
    gradient.SecondaryName = reader.Line();
    gradient.SecondaryUnits = reader.Line();
    gradient.HasSecondary = reader.Flag();
    gradient.PrimaryColor = reader.Color();
    gradient.SecondaryColor = reader.Color();
    gradient.OverallPrimary = reader.RealLine();
    gradient.OverallSecondary = reader.RealLine();
    gradient.Points = reader.Points();
    gradient.ExtraPoints = reader.Points();
    state.Gg = reader.Line();
    state.Lg = reader.Line();
    reader.Line();
    state.Tvd = reader.Tvd();
    state.Well = ReadWell(reader);
    return state;
}

}  // namespace graph
