#include "graph/report/WellInfoFile.h"

#include <algorithm>

#include <QFileInfo>

#include "graph/gradient/WellInfo.h"
#include "graph/report/ValueLines.h"

namespace graph {
namespace {

using ItemRow = ItemTable::value_type;

/// Lines between two markers.
struct Block {
    const char* Start;
    const char* End;
    int Columns = 1;
};

constexpr Block CommentsBlock{"-startcomments-", "-endcomments-"};

Block BlockOf(ItemsMember items) {
    return items == &ReportOptions::StringGridItems ? Block{"-startitems1-", "-enditems1-", 4}
                                                    : Block{"-startitems2-", "-enditems2-", 2};
}

void AppendBlock(QStringList& lines, const Block& block, const QStringList& contents) {
    lines << block.Start;
    for (const QString& line : contents) lines << (line == block.End ? line + u' ' : line);
    lines << block.End;
}

QStringList ReadBlock(ValueLines& lines, const Block& block) {
    QStringList contents;
    if (lines.Next() != block.Start) return contents;
    // The last line of a file that was cut off may be only half there.
    for (QString line = lines.Next(); line != block.End && !lines.AtEnd(); line = lines.Next()) contents << line;
    return contents;
}

QStringList JoinRows(const ItemTable& items, int columns) {
    QStringList rows;
    for (const ItemRow& row : items) rows << QStringList(row.begin(), row.begin() + columns).join(u':');
    return rows;
}

/// Of the pieces of "depth:To:depth", where the depths may hold colons too: the one that stands between them.
qsizetype MiddlePiece(const QStringList& pieces) {
    if (pieces.size() <= 3) return 1;
    const QStringList inner = pieces.sliced(1, pieces.size() - 2);
    if (inner.contains(ItemRangeWord)) return 1 + inner.indexOf(ItemRangeWord);
    const auto word = std::ranges::find_if(inner, [](const QString& piece) {
        return std::ranges::none_of(piece, [](QChar character) { return character.isDigit(); });
    });
    return word == inner.end() ? 1 : 1 + (word - inner.begin());
}

ItemRow SplitRow(const QString& line, int columns) {
    QStringList pieces = line.split(u':');
    QString type = pieces.takeFirst();
    // A type from the list ends with a colon of its own, which leaves one empty piece too many.
    if (!type.isEmpty() && pieces.size() >= columns && pieces.first().isEmpty()) {
        type += u':';
        pieces.removeFirst();
    }
    if (columns == 2) return {type, pieces.join(u':')};
    const qsizetype middle = MiddlePiece(pieces);
    return {type, pieces.mid(0, middle).join(u':'), pieces.value(middle), pieces.mid(middle + 1).join(u':')};
}

void ReadItems(ValueLines& lines, const Block& block, ItemTable& items) {
    const QStringList rows = ReadBlock(lines, block);
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), std::ssize(items)); ++i)
        items[i] = SplitRow(rows[i], block.Columns);
}

}  // namespace

void WriteWellInfo(const QString& path, const ReportOptions& options) {
    QStringList lines;
    for (const ReportField& field : ReportFields()) {
        if (field.Home != KeptIn::WellFile) continue;
        if (const auto text = field.As<TextMember>()) lines << options.*text;
        if (const auto memo = field.As<LinesMember>()) AppendBlock(lines, CommentsBlock, options.*memo);
        if (const auto items = field.As<ItemsMember>()) {
            AppendBlock(lines, BlockOf(items), JoinRows(options.*items, BlockOf(items).Columns));
        }
    }
    WriteValueLines(path, lines);
}

void ReadWellInfo(const QString& path, ReportOptions& options) {
    if (!QFileInfo::exists(path)) return;
    ValueLines lines(path);
    for (const ReportField& field : ReportFields()) {
        if (field.Home != KeptIn::WellFile) continue;
        if (const auto text = field.As<TextMember>()) options.*text = lines.Next();
        if (const auto memo = field.As<LinesMember>()) options.*memo = ReadBlock(lines, CommentsBlock);
        if (const auto items = field.As<ItemsMember>()) ReadItems(lines, BlockOf(items), options.*items);
    }
}

}  // namespace graph
