#include <algorithm>

#include "common/LabelResGraph.h"
#include "graph/gradient/GradientGroups.h"
#include "graph/gradient/GradientTable.h"
#include "graph/gradient/ReportGradientChart.h"
#include "graph/report/Sections.h"

namespace graph {
namespace {

/// In lines of the small font. A chart with less room than this goes on a page of its own.
constexpr int MinChartLines = 20;

/// The boxes of one gradient page.
class GradientWriter {
public:
    GradientWriter(PageFlow& flow, const TCorrespond& group)
        : flow(flow),
          layout(flow.Layout),
          group(group),
          table(group.Gradient, flow.Source.Gradient, flow.Source.Locale),
          font(layout.Font(group.Gradient.HasSecondary ? ReportTextSmall : ReportTextNormal)) {
        flow.SetFont(font);
        firstWidth = flow.TextWidth(table.Headings()[0]);
        columnWidth = (layout.Width - firstWidth) / (group.Gradient.HasSecondary ? 7 : 6) - flow.TextWidth("I");
    }

    void TestInformation() {
        WellInfo well = flow.Source.Gradient.Well;
        TakeToolFields(well, group);
        well.RKB = KBTextOf(group, flow.Source.Gradient, flow.Source.Locale);

        flow.Y += layout.NormalLine / 3 - flow.TextHeight() / 3;
        if (!well.CompanyID.isEmpty() || !well.Address.isEmpty()) {
            flow.Row({{well.CompanyID, Indented(0)}, {well.Address, layout.Left + 3 * columnWidth}});
        }
        flow.Y += flow.TextHeight();
        Pair(well, &WellInfo::CustName, &WellInfo::CustCounty);
        Pair(well, &WellInfo::CustWell, &WellInfo::CustState);
        Pair(well, &WellInfo::CustField, &WellInfo::CustCountry);
        flow.Y += flow.TextHeight();
        Pair(well, &WellInfo::Engineer, &WellInfo::WellAPI);
        Pair(well, &WellInfo::GaugeType, &WellInfo::WellType);
        Pair(well, &WellInfo::SerialNum, &WellInfo::TestType);
        Pair(well, &WellInfo::GaugeRange, &WellInfo::WellStatus);
        Pair(well, &WellInfo::TestDate, &WellInfo::MinimumID);
        Pair(well, &WellInfo::RKB, &WellInfo::MaximumID);
        Items(well);
    }

    void Points() {
        Headings({CellsOf(table.Headings(), flow.TextWidth("I")), CellsOf(table.Units())});
        for (const GradientRow& row : table.Rows(group.Gradient.Points, group.RKBOffset)) flow.Row(CellsOf(row));
        flow.Row(CellsOf(table.Overall()));
    }

    void Perforations() {
        const QString perf = LabelResGraph::tr(" Perf");
        GradientRow headings = table.PerfHeadings();
        headings[0] = headings[0].trimmed();
        headings[1] = LabelResGraph::tr("Bottom") + perf;
        headings[2] = LabelResGraph::tr("Top") + perf;
        headings[3] = LabelResGraph::tr("Mid") + perf;
        Headings({CellsOf(headings)});
        for (const GradientRow& row : table.PerfRows(group.Gradient.ExtraPoints)) flow.Row(CellsOf(row));
    }

private:
    int Indented(int x) const { return layout.Left + firstWidth / 2 + x; }

    void Pair(const WellInfo& well, WellText left, WellText right) {
        // Labels too wide for their column, as with large margins, move the values of all rows alike.
        int labelWidth = columnWidth;
        for (const WellField& field : WellFields()) {
            labelWidth = std::max(labelWidth, flow.TextWidth(LabelOf(field.Text) + u' '));
        }
        const int rightX = layout.Left + 3 * columnWidth;
        flow.Row({{LabelOf(left), Indented(0)},
                  {well.*left, Indented(labelWidth)},
                  {LabelOf(right), rightX},
                  {well.*right, rightX + labelWidth}});
    }

    static QString LabelOf(WellText text) {
        return text == &WellInfo::RKB ? LabelResGraph::tr("KB:") : CaptionOf(text);
    }

    void Items(const WellInfo& well) {
        const int step = (layout.Width - firstWidth) / 7;
        for (size_t r = 0; r < well.Items.size() && (IsFilled(well.Items[r][0]) || IsFilled(well.Items2[r][0])); ++r) {
            if (r == 0) flow.Y += flow.TextHeight();
            Cells cells;
            for (int c = 0; c < 4; ++c) cells.push_back({well.Items[r][c], Indented(c * step)});
            cells.push_back({well.Items2[r][0], layout.Left + 5 * step});
            cells.push_back({well.Items2[r][1], Indented(6 * step)});
            for (Cell& cell : cells) cell.Fit = Overflow::Shrink;
            flow.Row(cells);
        }
    }

    /// The first column ends `firstShift` further right than the others' pitch would have it.
    Cells CellsOf(const GradientRow& row, int firstShift = 0) const {
        Cells cells;
        for (int c = 0; c < std::ssize(row); ++c) {
            cells.push_back({row[c], layout.Left + firstWidth + c * columnWidth, Overflow::ShrinkToLeft});
        }
        cells.front().X += firstShift;
        cells.back().X -= flow.TextWidth(" ");
        return cells;
    }

    void Headings(std::vector<Cells> rows) {
        flow.Heading([this, rows = std::move(rows)] {
            QFont underlined = font;
            underlined.setUnderline(true);
            flow.SetFont(underlined);
            for (const Cells& row : rows) flow.Row(row, flow.TextHeight() * 11 / 10);
            flow.SetFont(font);
        });
    }

    PageFlow& flow;
    const PageLayout& layout;
    const TCorrespond& group;
    const GradientTable table;
    const QFont font;
    int firstWidth = 0;
    int columnWidth = 0;
};

void DrawChart(PageFlow& flow, const TGradientCurve& gradient) {
    const PageLayout& layout = flow.Layout;
    const ReportOptions& options = flow.Source.Options;
    flow.Reserve(MinChartLines * layout.SmallLine);
    const QRect area(layout.Left, flow.Y, layout.Width, layout.Bottom() - 3 * layout.SmallLine - flow.Y);
    DrawReportGradientChart(
        flow.Canvas(), gradient, area,
        {layout.Font(ReportTextSmall), options.CheckBoxPrintColor, options.CheckBoxMidPerfs, flow.Source.Locale});
}

}  // namespace

void DrawGradientPage(PageFlow& flow, const TCorrespond& group) {
    const PageLayout& layout = flow.Layout;
    const ReportOptions& options = flow.Source.Options;
    flow.StartPage(group.SerialNumber);
    if (options.CheckBoxGradGraphHeading) {
        flow.SetFont(layout.TitleFont(ReportTextLarge));
        flow.Y += layout.LargeLine / 2;
        flow.Row({{group.GradientTitle, layout.Left}});
        flow.Y += layout.NormalLine / 2;
    }
    GradientWriter writer(flow, group);
    if (options.CheckBoxGradInfo) flow.Boxed([&] { writer.TestInformation(); });
    if (options.CheckBoxGradChart) flow.Boxed([&] { writer.Points(); });
    if (options.CheckBoxMidPerfs && !group.Gradient.ExtraPoints.empty()) flow.Boxed([&] { writer.Perforations(); });
    if (options.CheckBoxGradGraph) DrawChart(flow, group.Gradient);
}

}  // namespace graph
