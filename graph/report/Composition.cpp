#include "graph/report/Composition.h"

#include <algorithm>

#include "graph/report/ReportGraph.h"
#include "graph/report/Sections.h"

namespace graph {
namespace {

void DrawGraphPage(PageFlow& flow, const TPrintCurve& graph) {
    const ReportSource& source = flow.Source;
    const PageLayout& layout = flow.Layout;
    const ReportGraphPage page{.Printable = {layout.Left, layout.Top, layout.Width, layout.Height},
                               .HeaderHeight = layout.HeaderHeight,
                               .DotsPerInch = layout.Paper.DotsPerInch,
                               .FontFace = layout.FontFace,
                               .InColor = source.Options.CheckBoxPrintColor,
                               .FullPlotSize = source.FullPlotSize,
                               .ZoomPlotSize = source.ZoomPlotSize};
    const bool upright = source.Options.RadioButtonPortrait != layout.Paper.IsLandscape();
    flow.StartPage(FirstCurveSerial(source.Store, graph));
    (upright ? DrawReportGraph : DrawReportGraphRotated)(flow.Canvas(), source.Store, graph, source.Prefs,
                                                         source.Locale, page);
}

void DrawGraphsAndJobLogs(PageFlow& flow, const std::vector<TPrintCurve>& graphs) {
    const auto plotted = [&](int curve) { return flow.Source.Store.ScaleOf(curve) != nullptr; };
    for (const TPrintCurve& graph : graphs) {
        if (!graph.Include || std::ranges::none_of(graph.Curves, plotted)) continue;
        if (flow.Source.Options.CheckBoxGraph) DrawGraphPage(flow, graph);
        if (flow.Source.Options.CheckBoxJobLog) DrawReportJobLog(flow, graph);
    }
}

}  // namespace

// A group whose curves were all closed keeps its place in the list, and a loaded gradient's curves are not drawn:
// neither may name the tool on pages that show other tools' data.
QString FirstGroupSerial(const CurveStore& store) {
    const std::vector<int> tools = ToolGroups(store.CorrespondList);
    return tools.empty() ? QString() : store.CorrespondList[tools.front()].SerialNumber;
}

QString FirstCurveSerial(const CurveStore& store, const TPrintCurve& graph) {
    const auto drawn = std::ranges::find_if(graph.Curves, [&](int curve) { return store.ScaleOf(curve) != nullptr; });
    return drawn != graph.Curves.end() ? store.Curves[*drawn].SerialNumber : QString();
}

std::vector<platform::Picture> ComposeReport(const ReportSource& source, const platform::Paper& paper) {
    const ReportOptions& options = source.Options;
    const CurveStore& store = source.Store;
    PageFlow flow(source, paper);
    if (options.CheckBoxCover) DrawCoverPage(flow);
    if (options.CheckBoxCompanyInfo || options.CheckBoxWellInfo || options.CheckBoxTestInfo ||
        options.CheckBoxTestResults) {
        DrawInformationPage(flow);
    }
    if (options.CheckBoxToolInfo) {
        const std::vector<int> tools = ToolGroups(store.CorrespondList);
        for (size_t i = 0; i < std::min<size_t>(tools.size(), 2); ++i)
            DrawToolPage(flow, store.CorrespondList[tools[i]]);
    }
    if (options.CheckBoxComments) DrawCommentsPage(flow);
    for (const TCorrespond& group : store.CorrespondList) {
        if (options.CheckBoxGradient && group.GradientChecked) DrawGradientPage(flow, group);
    }
    DrawGraphsAndJobLogs(flow, store.PrintCurves);
    DrawGraphsAndJobLogs(flow, store.RememberedCurves);
    if (options.CheckBoxPoints) DrawPointListing(flow);
    return flow.Finish();
}

}  // namespace graph
