#include <algorithm>
#include <array>
#include <span>

#include "common/LabelResGraph.h"
#include "graph/gradient/WellInfo.h"
#include "graph/report/PageText.h"
#include "graph/report/Sections.h"

namespace graph {
namespace {

using Options = ReportOptions;
using CheckBoxes = std::initializer_list<FlagMember>;
using Tools = std::span<const TCorrespond* const>;

/// How many tools' values stand side by side.
constexpr size_t ToolColumns = 2;
constexpr int CoverFrameWidth = 8;

/// What a ticked box prints from the form, line by line.
QStringList ValueLines(const Options& options, FlagMember checkBox) {
    if (checkBox != &Options::CheckBoxAddress) return {options.*RowOf(checkBox).Text};
    QStringList further = options.MemoAddress.mid(1, 2);
    further.removeAll(QString());
    return QStringList(options.MemoAddress.value(0)) + further;
}

QStringList CoverColumn(PageFlow& flow, CheckBoxes checkBoxes, int width) {
    QStringList lines;
    for (const FlagMember checkBox : checkBoxes) {
        if (!(flow.Source.Options.*checkBox)) continue;
        lines += WrapText(flow.Canvas(), ValueLines(flow.Source.Options, checkBox).join(u'\n') + u'\n', width);
    }
    return lines;
}

void DrawCoverLogo(PageFlow& flow, int top, int height) {
    const PageLayout& layout = flow.Layout;
    const QSize size = LogoSize(flow.Source.Options.ImageLoadPic, height, layout.Width - layout.NormalLine);
    const QPoint corner(layout.Left + (layout.Width - size.width()) / 2, top + (height - size.height()) / 2);
    flow.Source.Options.ImageLoadPic.Draw(flow.Canvas().Painter(), QRect(corner, size));
}

/// Rows of a label and its value, under titles.
class InformationWriter {
public:
    explicit InformationWriter(PageFlow& flow)
        : flow(flow), layout(flow.Layout), options(flow.Source.Options), valueX(layout.Left + layout.Width / 2) {
        const auto& groups = flow.Source.Store.CorrespondList;
        for (const int group : ToolGroups(groups)) allTools.push_back(&groups[group]);
    }

    void Heading() {
        flow.SetFont(layout.TitleFont(ReportTextTitle));
        flow.CentredRow(options.EditHeading);
        flow.Y += layout.NormalLine / 2;
    }

    void Company() {
        Title(TitleOf(ReportTab::Company));
        Rows({&Options::CheckBoxCompanyName, &Options::CheckBoxEngineer, &Options::CheckBoxPhone, &Options::CheckBoxFax,
              &Options::CheckBoxAddress, &Options::CheckBoxEmail, &Options::CheckBoxServiceCompany});
        EndSection();
    }

    void Well() {
        Title(TitleOf(ReportTab::WellInfo));
        Rows({&Options::CheckBoxWellName, &Options::CheckBoxWellLocation, &Options::CheckBoxField,
              &Options::CheckBoxStatus, &Options::CheckBoxtDrillingRig});
        HeadedRows(&Options::CheckBoxElevations,
                   {&Options::CheckBoxKB, &Options::CheckBoxCF, &Options::CheckBoxKBCF, &Options::CheckBoxGroundLevel});
        if (options.CheckBoxItems) Items(options.StringGridItems, 4);
        if (options.CheckBoxItems2) Items(options.StringGridItems2, 2);
        EndSection();
    }

    void Test() {
        Title(TitleOf(ReportTab::TestInfo));
        Rows({&Options::CheckBoxTestType, &Options::CheckBoxTestDate, &Options::CheckBoxJobNum,
              &Options::CheckBoxTubingPressure, &Options::CheckBoxCasingPressure, &Options::CheckBoxShutIn,
              &Options::CheckBoxDateOnBottom, &Options::CheckBoxDateOffBottom});
        size_t first = 0;
        do {
            if (options.CheckBoxSN) flow.Y += layout.NormalLine / 4;
            Rows({&Options::CheckBoxSN, &Options::CheckBoxToolOffset, &Options::CheckBoxToolDepth}, ToolsFrom(first));
            first += ToolColumns;
        } while (first < allTools.size());
        EndSection();
    }

    void Results() {
        Title(CaptionOf(&Options::CheckBoxTestResults));
        // Further tools were named last in these columns, and the results would seem to be theirs.
        if (options.CheckBoxTestInfo && allTools.size() > ToolColumns) Rows({&Options::CheckBoxSN}, ToolsFrom(0));
        Rows({&Options::CheckBoxMaxPressure, &Options::CheckBoxMaxTemp, &Options::CheckBoxBuildUp}, ToolsFrom(0));
        HeadedRows(&Options::CheckBoxGradientInfo, {&Options::CheckBoxMPP, &Options::CheckBoxFinalGradient},
                   ToolsFrom(0));
    }

    void Tool(const TCorrespond& tool) {
        const std::array only{&tool};
        flow.Y += layout.LargeLine / 2;
        Title(TitleOf(ReportTab::ToolInfo));
        Rows({&Options::CheckBoxSN, &Options::CheckBoxToolType, &Options::CheckBoxCalDate, &Options::CheckBoxPressure,
              &Options::CheckBoxPressureRating, &Options::CheckBoxPAccuracy, &Options::CheckBoxPResolution,
              &Options::CheckBoxTemperature, &Options::CheckBoxTempRating, &Options::CheckBoxTAccuracy,
              &Options::CheckBoxTResolution},
             only);
        if (options.CheckBoxProgram) Program(tool.Program);
        Rows({&Options::CheckBoxStartTime, &Options::CheckBoxEndTime, &Options::CheckBoxNumSamples}, only);
    }

    void Comments() {
        flow.Y += layout.LargeLine / 2;
        Title(TitleOf(ReportTab::Comments));
        for (const QString& line : options.MemoComments) flow.Row({{line, LabelX(1)}});
    }

private:
    int LabelX(int level) const { return layout.Left + level * (layout.Width / 40); }

    Tools ToolsFrom(size_t first) const {
        return Tools(allTools).subspan(first, std::min(allTools.size() - first, ToolColumns));
    }

    void Title(const QString& text) { Title(text, layout.LargeLine * 11 / 10); }

    void Title(const QString& text, int pitch) {
        flow.Reserve(pitch + layout.NormalLine);
        flow.SetFont(layout.TitleFont(ReportTextLarge));
        flow.Row({{text, layout.Left}}, pitch);
        flow.SetFont(layout.Font(ReportTextNormal));
    }

    void EndSection() { flow.Y += layout.NormalLine / 3; }

    void Row(FlagMember checkBox, Tools tools) {
        const ReportRow row = RowOf(checkBox);
        Cells cells = {{row.Caption, LabelX(row.Level)}};
        if (row.ToolText) {
            for (int j = 0; j < std::ssize(tools); ++j) {
                cells.push_back({tools[j]->*row.ToolText, valueX + j * (layout.Width / 4)});
            }
        } else if (row.Text || checkBox == &Options::CheckBoxAddress) {
            cells.push_back({ValueLines(options, checkBox).join(u'\n'), valueX});
        }
        flow.Row(cells);
    }

    void Rows(CheckBoxes checkBoxes, Tools tools = {}) {
        for (const FlagMember checkBox : checkBoxes) {
            if (options.*checkBox) Row(checkBox, tools);
        }
    }

    /// The heading is printed as soon as any of its rows is.
    void HeadedRows(FlagMember heading, CheckBoxes checkBoxes, Tools tools = {}) {
        if (options.*heading || std::ranges::any_of(checkBoxes, [&](FlagMember box) { return options.*box; })) {
            flow.Reserve(2 * layout.NormalLine);
            Row(heading, tools);
        }
        Rows(checkBoxes, tools);
    }

    void Items(const ItemTable& items, int columns) {
        const int step = flow.TextWidth("OpenHole: ");
        for (const auto& item : items) {
            if (!IsFilled(item[0])) break;
            Cells cells = {{item[0], LabelX(1)}};
            for (int c = 1; c < columns; ++c) cells.push_back({item[c], valueX + (c - 1) * step});
            flow.Row(cells);
        }
    }

    void Program(const ProgramTable& program) {
        Title(CaptionOf(&Options::CheckBoxProgram), layout.LargeLine + layout.NormalLine / 2);
        flow.SetFont(layout.TitleFont(ReportTextNormal));
        const int x = LabelX(1);
        for (size_t row = 0; row < program[0].size(); ++row) {
            if (program[1][row].isEmpty() || program[0][row] == " ") continue;
            flow.Row({{program[0][row], x},
                      {program[1][row], x + flow.TextWidth(LabelResGraph::tr("Step") + "    ")},
                      {program[2][row], x + layout.Width / 4},
                      {program[3][row], x + layout.Width / 2}},
                     layout.NormalLine);
            if (row == 0) flow.SetFont(layout.Font(ReportTextNormal));
        }
        flow.SetFont(layout.Font(ReportTextNormal));
        flow.Y += 2 * layout.NormalLine;
    }

    PageFlow& flow;
    const PageLayout& layout;
    const Options& options;
    const int valueX;
    std::vector<const TCorrespond*> allTools;
};

}  // namespace

void DrawCoverPage(PageFlow& flow) {
    const PageLayout& layout = flow.Layout;
    const QString& heading = flow.Source.Options.EditHeading;
    flow.StartPage(FirstGroupSerial(flow.Source.Store));
    flow.Canvas().SetPen(Qt::black, CoverFrameWidth);
    flow.Canvas().Rectangle({layout.Left, layout.Top, layout.Width + 1, layout.Height + 1});

    const int gap = layout.NormalLine / 2;
    const int leftX = layout.Left + layout.Width / 5;
    const int rightX = layout.Left + 2 * layout.Width / 3;
    const QStringList company =
        CoverColumn(flow,
                    {&Options::CheckBoxCompanyName, &Options::CheckBoxAddress, &Options::CheckBoxPhone,
                     &Options::CheckBoxFax, &Options::CheckBoxEmail, &Options::CheckBoxServiceCompany},
                    rightX - leftX - gap);
    const QStringList well = CoverColumn(
        flow,
        {&Options::CheckBoxWellName, &Options::CheckBoxWellLocation, &Options::CheckBoxField, &Options::CheckBoxStatus},
        layout.Right() - rightX - gap);
    const Cells columns = {{company.join(u'\n'), leftX}, {well.join(u'\n'), rightX}};
    const int columnsHeight = flow.LineCount(columns) * layout.NormalLine + gap;

    // With large margins or a high header, all moves up as far as it takes to stay inside the frame.
    flow.SetFont(layout.TitleFont(ReportTextTitle));
    const int logoHeight = layout.Height / 5;
    const int headingHeight = flow.LineCount({{heading, layout.Left}}) * flow.TextHeight();
    const int headingOffset = logoHeight * 3 / 2;
    const int columnsOffset = headingOffset + std::max(layout.HeaderHeight, headingHeight) + gap;
    const int top =
        std::max(std::min(2 * layout.Top, layout.Bottom() - columnsHeight - columnsOffset), layout.Top + gap);

    DrawCoverLogo(flow, top, logoHeight);
    flow.Y = top + headingOffset;
    flow.CentredRow(heading);
    flow.Y = std::max(flow.Y, std::min(top + columnsOffset, layout.Bottom() - columnsHeight));
    flow.SetFont(layout.Font(ReportTextNormal));
    flow.Row(columns);
}

void DrawInformationPage(PageFlow& flow) {
    const Options& options = flow.Source.Options;
    flow.StartPage(FirstGroupSerial(flow.Source.Store));
    InformationWriter writer(flow);
    if (options.CheckBoxHeading) writer.Heading();
    if (options.CheckBoxCompanyInfo) writer.Company();
    if (options.CheckBoxWellInfo) writer.Well();
    if (options.CheckBoxTestInfo) writer.Test();
    if (options.CheckBoxTestResults) writer.Results();
}

void DrawToolPage(PageFlow& flow, const TCorrespond& tool) {
    flow.StartPage(tool.SerialNumber);
    InformationWriter(flow).Tool(tool);
}

void DrawCommentsPage(PageFlow& flow) {
    const CurveStore& store = flow.Source.Store;
    flow.StartPage(store.PrintCurves.empty() ? QString() : FirstCurveSerial(store, store.PrintCurves.front()));
    InformationWriter(flow).Comments();
}

}  // namespace graph
