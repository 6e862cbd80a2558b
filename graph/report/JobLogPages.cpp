#include <algorithm>

#include "common/LabelResGraph.h"
#include "graph/report/PageText.h"
#include "graph/report/Sections.h"
#include "graph/store/JobLog.h"

namespace graph {
namespace {

/// Of the lines that a page has, this many are set aside for the header, the headings and the footer.
constexpr int ReservedLines = 13;
/// In widths of a digit. With less room than this, comments stand below their rows.
constexpr int MinCommentDigits = 16;

/// The curves of the point's group that the graph shows.
std::vector<int> CurvesOnGraph(const CurveStore& store, const TInfoPoint& point, const TPrintCurve& graph) {
    const TCorrespond* group = store.GroupOf(point.CurveIndex);
    std::vector<int> curves = group ? group->Curves : std::vector<int>();
    std::erase_if(curves, [&](int curve) { return std::ranges::count(graph.Curves, curve) == 0; });
    return curves;
}

bool IsInRange(const CurveStore& store, const TInfoPoint& point, const TPrintCurve& graph) {
    const TCurvePoint* sample = store.SampleOf(point);
    const int curve = point.CurveIndex;
    if (!sample || curve >= std::ssize(graph.ScaleMin) || curve >= std::ssize(graph.ScaleMax)) return false;
    return sample->Time >= graph.TimeMin && sample->Time <= graph.TimeMax && sample->Value >= graph.ScaleMin[curve] &&
           sample->Value <= graph.ScaleMax[curve];
}

struct JobLog {
    JobLog(const ReportSource& source, const TPrintCurve& graph) {
        CurveStore store = source.Store;
        store.SortInfoPoints();
        std::vector<TInfoPoint> listed;
        std::vector<int> curves;
        for (const TInfoPoint& point : store.InfoPoints) {
            const std::vector<int> shown = CurvesOnGraph(store, point, graph);
            if (shown.empty() || !IsInRange(store, point, graph)) continue;
            listed.push_back(point);
            curves.insert(curves.end(), shown.begin(), shown.end());
        }
        HasDepth = std::ranges::any_of(listed, &TInfoPoint::GradientPoint);
        Columns = JobLogColumns(store, curves);
        for (const TInfoPoint& point : listed) Rows.push_back(JobLogRowOf(store, point, Columns, source.Locale));
    }

    std::vector<TJobLog> Columns;
    std::vector<JobLogRow> Rows;
    bool HasDepth = false;
};

class JobLogWriter {
public:
    JobLogWriter(PageFlow& flow, const TPrintCurve& graph)
        : flow(flow), layout(flow.Layout), graph(graph), log(flow.Source, graph) {}

    /// Value columns that do not fit beside the others follow in a further table.
    void Write() {
        do {
            flow.StartPage(FirstCurveSerial(flow.Source.Store, graph));
            flow.SetFont(layout.Font(ReportTextSmall));
            Measure();
            flow.Y += layout.LargeLine / 2;
            flow.Heading([this] { Headings(); });
            for (const JobLogRow& row : log.Rows) Entry(row);
            firstColumn += columnCount;
        } while (firstColumn < std::ssize(log.Columns));
    }

private:
    void Measure() {
        QStringList labels;
        QStringList depths = {LabelResGraph::tr("Depth")};
        QStringList values;
        for (const TJobLog& column : log.Columns) values << column.CurveName << column.Units;
        for (const JobLogRow& row : log.Rows) {
            labels << row.Label + "  ";
            depths << row.Depth;
            values << row.Values;
        }
        labels << LabelResGraph::tr("Label") + "    ";
        gap = flow.TextWidth("    ");
        const auto widthOf = [&](const QStringList& texts, int extra) {
            return std::min(WidestText(flow.Canvas(), texts) + extra, layout.Width / 4);
        };
        timeX = layout.Left + widthOf(labels, 0);
        depthX = timeX + widthOf({LongestDateTimeText(flow.Source.Locale)}, gap);
        valuesX = depthX + (log.HasDepth ? widthOf(depths, gap) : 0);
        columnWidth = widthOf(values, gap);
        columnCount = std::min<int>(std::ssize(log.Columns) - firstColumn, (layout.Right() - valuesX) / columnWidth);
        PlaceComments();
    }

    void PlaceComments() {
        const int minWidth = MinCommentDigits * flow.TextWidth("0");
        commentsX = ColumnX(columnCount);
        commentsBelow = layout.Right() - commentsX < minWidth;
        if (commentsBelow) commentsX = timeX;
        // Comments stay a left margin's width clear of the right margin, where they can afford it.
        const int room = layout.Right() - commentsX;
        commentsWidth = commentsBelow ? room : std::max(room - layout.Left, minWidth);
    }

    int ColumnX(int column) const { return valuesX + column * columnWidth; }
    int Pitch() const { return layout.SmallLine * 11 / 10; }

    Cell Centred(const QString& text, int left, int width) const {
        return {text, left + std::max(width - gap - flow.TextWidth(text), 0) / 2, Overflow::Shrink};
    }

    void Headings() {
        linesLeft = layout.Height / layout.SmallLine - ReservedLines;
        if (graph.ShowHeading) Title();
        flow.SetFont(layout.Font(ReportTextSmall));
        Cells names = {{LabelResGraph::tr("Label"), layout.Left}, {LabelResGraph::tr("Time"), timeX}};
        Cells units;
        if (log.HasDepth) names.push_back(Centred(LabelResGraph::tr("Depth"), depthX, valuesX - depthX));
        for (int c = 0; c < columnCount; ++c) {
            names.push_back(Centred(log.Columns[firstColumn + c].CurveName, ColumnX(c), columnWidth));
            units.push_back(Centred(log.Columns[firstColumn + c].Units, ColumnX(c), columnWidth));
        }
        if (!commentsBelow) names.push_back({LabelResGraph::tr("Comments"), commentsX});
        flow.Y += layout.SmallLine;
        flow.Row(names, Pitch());
        flow.Row(units, Pitch());
        continued = true;
        pageHasEntries = false;
    }

    void Title() {
        const int pitch = layout.LargeLine * 11 / 10;
        QString title = LabelResGraph::tr("Job Log") + ": " + graph.Title;
        if (continued) title += u' ' + LabelResGraph::tr("  (continued)");
        flow.SetFont(layout.TitleFont(ReportTextLarge));
        flow.Row({{title, layout.Left, Overflow::Shrink}}, pitch);
        linesLeft = (layout.Height - pitch - layout.BottomMargin) / layout.SmallLine - ReservedLines;
    }

    void Entry(const JobLogRow& row) {
        QStringList comments = WrapText(flow.Canvas(), row.Comments, commentsWidth);
        for (QString& line : comments) line = line.trimmed();
        const Cell comment{comments.join(u'\n'), commentsX};

        Cells cells = {{row.Label, layout.Left}, {row.Time, timeX, Overflow::Shrink}};
        if (log.HasDepth) cells.push_back({row.Depth, valuesX - gap, Overflow::ShrinkToLeft});
        for (int c = 0; c < columnCount; ++c) {
            cells.push_back({row.Values[firstColumn + c], ColumnX(c + 1) - gap, Overflow::ShrinkToLeft});
        }
        if (!commentsBelow) cells.push_back(comment);

        // An entry stays in one piece, unless it is longer than a page.
        const int lines = flow.LineCount(cells) + (commentsBelow ? static_cast<int>(comments.size()) : 0);
        if (pageHasEntries && (comments.size() >= linesLeft || lines * Pitch() > flow.Room())) flow.BreakPage();
        linesLeft -= lines;
        flow.Row(cells, Pitch());
        if (commentsBelow && !comments.isEmpty()) flow.Row({comment}, Pitch());
        pageHasEntries = true;
    }

    PageFlow& flow;
    const PageLayout& layout;
    const TPrintCurve& graph;
    const JobLog log;

    int firstColumn = 0;
    int columnCount = 0;
    int gap = 0;
    int timeX = 0;
    int depthX = 0;
    int valuesX = 0;
    int columnWidth = 0;
    int commentsX = 0;
    int commentsWidth = 0;
    bool commentsBelow = false;

    bool continued = false;
    bool pageHasEntries = false;
    int linesLeft = 0;
};

}  // namespace

void DrawReportJobLog(PageFlow& flow, const TPrintCurve& graph) {
    if (!flow.Source.Store.InfoPoints.empty()) JobLogWriter(flow, graph).Write();
}

}  // namespace graph
