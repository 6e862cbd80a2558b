#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "common/LabelResGraph.h"
#include "graph/report/PageText.h"
#include "graph/report/Sections.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

constexpr int RuleWidth = 4;

/// A sample with its elapsed time and values, or one line of an info point's note.
struct ListingLine {
    QString Text;
    /// None for a note.
    QStringList Columns = {};
    /// Not for the further lines of a note.
    bool RuleAbove = true;
};

/// Some or all curves of one group.
struct Block {
    QString SerialNumber;
    QStringList Names;
    QStringList Units;
    std::vector<ListingLine> Lines;
    int X = 0;
    /// The first line that is not yet on a page.
    size_t Next = 0;
};

/// The notes of a group's info points, by sample.
using Notes = std::map<int, QStringList>;

Notes NotesOf(const CurveStore& store, const TCorrespond& group) {
    Notes notes;
    for (const TInfoPoint& point : store.InfoPoints) {
        if (std::ranges::count(group.Curves, point.CurveIndex) == 0) continue;
        notes[point.PointIndex] << point.LabelText + ": " + point.Comments;
    }
    return notes;
}

/// The next step, the next sample with a note or the last sample, whichever comes first.
int NextSample(int sample, int step, int count, const Notes& notes) {
    if (sample == count - 1) return count;
    const int next = std::min(sample + step, count - 1);
    const auto noted = notes.upper_bound(sample);
    return noted == notes.end() ? next : std::min(noted->first, next);
}

Block ListGroup(const ReportSource& source, const TCorrespond& group) {
    const CurveStore& store = source.Store;
    Block block{group.SerialNumber, {LabelResGraph::tr("Elapsed")}, {LabelResGraph::tr("hrs")}, {}};
    for (const int curve : group.Curves) {
        block.Names << store.Curves[curve].Name;
        block.Units << store.Curves[curve].Units;
    }
    const TCurve& first = store.Curves[group.Curves.front()];
    const int step = std::max(first.Count() / std::max(source.Options.SpinEditPoints, 1), 1);
    const Notes notes = NotesOf(store, group);
    for (int i = 0; i < first.Count(); i = NextSample(i, step, first.Count(), notes)) {
        const double hours = first.Points[i].Time;
        ListingLine line{platform::DateTimeText(store.TimeOrigin + hours / 24, source.Locale),
                         {platform::FormatFixed(hours, 13, 8, source.Locale)}};
        for (const int curve : group.Curves) {
            const TCurvePoint* sample = store.SampleAt(curve, i);
            line.Columns << (sample && sample->HasValue()
                                 ? platform::FormatFixed(sample->Value, 13, source.Options.SpinEditDecimal,
                                                         source.Locale)
                                 : QString());
        }
        block.Lines.push_back(std::move(line));
        if (!notes.contains(i)) continue;
        for (const QString& note : notes.at(i)) block.Lines.push_back({note});
    }
    return block;
}

/// The texts that may be the widest of a block's columns. All digits are equally wide.
QStringList LongestColumnTexts(const Block& block) {
    QString longest;
    for (const ListingLine& line : block.Lines) {
        for (const QString& text : line.Columns) {
            if (text.size() > longest.size()) longest = text;
        }
    }
    return block.Names + block.Units + QStringList(longest);
}

class ListingWriter {
public:
    /// Starts the first page.
    ListingWriter(PageFlow& flow, const std::vector<Block>& groups) : flow(flow), layout(flow.Layout) {
        StartPage();
        blank = flow.TextWidth(" ");
        dateWidth = std::min(flow.TextWidth(LongestDateTimeText(flow.Source.Locale)) + 2 * blank, layout.Width / 2);
        columnWidth = (layout.Width / 2 - dateWidth) * 10 / 32;
        for (const Block& group : groups) {
            columnWidth = std::max(columnWidth, WidestText(flow.Canvas(), LongestColumnTexts(group)) + 2 * blank);
        }
        columnWidth = std::min(columnWidth, (layout.Width - dateWidth) / 2);

        const int curvesAcross = (layout.Width - dateWidth) / columnWidth - 1;
        for (const Block& group : groups) {
            for (int first = 1; first < group.Names.size(); first += curvesAcross) {
                blocks.push_back(PartOf(group, first, curvesAcross));
            }
        }
    }

    /// Blocks stand side by side as far as they fit. The others follow when those have ended.
    void Write() {
        for (std::span<Block> rest = blocks; !rest.empty();) {
            const std::span<Block> across = rest.first(PlaceSideBySide(rest));
            while (std::ranges::any_of(across, [](const Block& block) { return block.Next < block.Lines.size(); })) {
                if (blocks.front().Next > 0) StartPage();
                for (Block& block : across) WriteBlock(block);
            }
            rest = rest.subspan(across.size());
        }
    }

private:
    void StartPage() {
        flow.StartPage(FirstGroupSerial(flow.Source.Store));
        flow.SetFont(layout.Font(ReportTextSmall));
        flow.Canvas().SetPen(Qt::black, RuleWidth);
    }

    int WidthOf(const Block& block) const { return dateWidth + static_cast<int>(block.Names.size()) * columnWidth; }

    /// The elapsed time with up to `count` value columns, and the notes wrapped to their width.
    Block PartOf(const Block& group, int first, int count) const {
        const auto part = [&](const QStringList& columns) { return columns.first(1) + columns.mid(first, count); };
        Block block{group.SerialNumber, part(group.Names), part(group.Units), {}};
        for (const ListingLine& line : group.Lines) {
            if (!line.Columns.isEmpty()) {
                block.Lines.push_back({line.Text, part(line.Columns)});
                continue;
            }
            for (bool opens = true; const QString& text : WrapText(flow.Canvas(), line.Text, WidthOf(block) - blank)) {
                block.Lines.push_back({text, {}, std::exchange(opens, false)});
            }
        }
        return block;
    }

    /// Returns how many of the blocks fit.
    size_t PlaceSideBySide(std::span<Block> candidates) const {
        candidates[0].X = layout.Left;
        const int pitch = layout.Width - dateWidth - 3 * columnWidth;
        if (candidates.size() < 2 || WidthOf(candidates[0]) > pitch || pitch + WidthOf(candidates[1]) > layout.Width) {
            return 1;
        }
        candidates[1].X = layout.Left + pitch;
        return 2;
    }

    void WriteBlock(Block& block) {
        platform::Canvas& canvas = flow.Canvas();
        const int top = flow.Y = layout.BodyTop() + layout.SmallLine;
        QFont bold = canvas.Font();
        bold.setBold(true);
        canvas.SetFont(bold);
        WriteFirstColumn(block, u' ' + LabelResGraph::tr("SN") + ": " + block.SerialNumber, dateWidth);
        canvas.SetFont(layout.Font(ReportTextSmall));
        WriteLine(block, {{}, block.Names});
        WriteLine(block, {LabelResGraph::tr(" Date / Time"), block.Units});
        if (block.Next < block.Lines.size()) block.Lines[block.Next].RuleAbove = true;
        for (const size_t first = block.Next; block.Next < block.Lines.size(); ++block.Next) {
            if (block.Next > first && !Fits(block.Lines[block.Next])) break;
            WriteLine(block, block.Lines[block.Next]);
        }
        canvas.Rectangle({block.X, top, WidthOf(block) + 1, flow.Y - top + 1});
    }

    /// Samples end a bottom margin's height early, which leaves room for the notes of the last one.
    bool Fits(const ListingLine& line) const {
        const bool aboveLimit = flow.Y < layout.Bottom() + layout.SmallLine - layout.BottomMargin;
        return flow.Room() > layout.SmallLine && (aboveLimit || line.Columns.isEmpty());
    }

    void WriteFirstColumn(const Block& block, const QString& text, int width) {
        WriteFitted(flow.Canvas(), text, block.X + blank / 2, block.X + width, flow.Y, Qt::AlignLeft);
    }

    void WriteLine(const Block& block, const ListingLine& line) {
        WriteFirstColumn(block, line.Text, line.Columns.isEmpty() ? WidthOf(block) : dateWidth);
        int left = block.X + dateWidth;
        for (const QString& text : line.Columns) {
            WriteFitted(flow.Canvas(), text, left, left + columnWidth - blank, flow.Y, Qt::AlignRight);
            left += columnWidth;
        }
        if (line.RuleAbove) flow.Canvas().Line({block.X, flow.Y}, {block.X + WidthOf(block), flow.Y});
        flow.Y += layout.SmallLine;
    }

    PageFlow& flow;
    const PageLayout& layout;
    int blank = 0;
    int dateWidth = 0;
    int columnWidth = 0;
    std::vector<Block> blocks;
};

}  // namespace

void DrawPointListing(PageFlow& flow) {
    const CurveStore& store = flow.Source.Store;
    std::vector<Block> groups;
    for (const int group : ToolGroups(store.CorrespondList)) {
        Block block = ListGroup(flow.Source, store.CorrespondList[group]);
        if (!block.Lines.empty()) groups.push_back(std::move(block));
    }
    if (!groups.empty()) ListingWriter(flow, groups).Write();
}

}  // namespace graph
