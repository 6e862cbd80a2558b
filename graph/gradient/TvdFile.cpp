#include "graph/gradient/TvdFile.h"

#include "common/LabelResGraph.h"
#include "graph/gradient/Gradients.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"

namespace graph {
namespace {

QString HeadingLine() {
    return QString(TvdFileHeadings[0]) + u' ' + TvdFileHeadings[1];
}

}  // namespace

void WriteTvdFile(const QString& path, const TvdTable& table, const platform::Locale& locale) {
    const auto withPoint = [&](QString cell) {
        if (!platform::ParseNumber(cell, locale)) throw platform::Error(InvalidTvdTableText());
        return cell.replace(QLatin1Char(locale.DecimalSeparator), u'.');
    };
    QStringList lines = {HeadingLine()};
    for (const auto& [md, tvd] : table) {
        if (IsFilled(md) && IsFilled(tvd)) lines << withPoint(md) + u',' + withPoint(tvd);
    }
    platform::WriteLines(path, lines);
}

TvdTable ReadTvdFile(const QString& path, const platform::Locale& locale) {
    const auto invalid = [&] { return platform::ReadError(path, LabelResGraph::tr("File is invalid")); };
    const auto forTable = [&](QString number) {
        if (!platform::ParseNumber(number, platform::Locale())) throw invalid();
        return number.replace(u'.', QLatin1Char(locale.DecimalSeparator));
    };
    const QStringList lines = platform::ReadLines(path);
    TvdTable table;
    for (QString line : lines.mid(1)) {
        if (line.trimmed().isEmpty()) continue;
        line.replace(", ", ",");
        table.push_back({forTable(line.section(u',', 0, 0)), forTable(line.section(u',', 1).remove(u','))});
    }
    // Any heading will do above a survey. Without one, only ours tells an empty table from a foreign file.
    if (table.empty() && lines.value(0) != HeadingLine()) throw invalid();
    return table;
}

}  // namespace graph
