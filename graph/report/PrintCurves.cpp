#include "graph/report/PrintCurves.h"

#include <algorithm>
#include <utility>

#include "graph/report/ReportOptions.h"

namespace graph {
namespace {

enum class View { Full, Zoom };

TPrintCurve NewGraph(const QString& title) {
    TPrintCurve graph;
    graph.Title = title;
    graph.ShowHeading = graph.ShowLegend = graph.ShowInfoPoints = graph.Initialized = true;
    return graph;
}

/// Gives the graph limits for the curves that it has none for. A curve that joins an axis takes that axis's.
void CompleteLimits(TPrintCurve& graph, const CurveStore& store, View view) {
    for (auto curve = static_cast<int>(graph.ScaleMax.size()); curve < store.CurveCount(); ++curve) {
        Limits limits;
        if (const TGraphScale* scale = store.ScaleOf(curve)) {
            limits =
                view == View::Full ? Limits{scale->FullMin, scale->FullMax} : Limits{scale->ZoomMin, scale->ZoomMax};
            const int first = scale->Curves.empty() ? curve : scale->Curves.front();
            if (first < curve) limits = {graph.ScaleMin[first], graph.ScaleMax[first]};
        }
        graph.ScaleMin.push_back(limits.Min);
        graph.ScaleMax.push_back(limits.Max);
    }
}

void TakeView(TPrintCurve& graph, const CurveStore& store, std::vector<int> curves, View view) {
    graph.Curves = std::move(curves);
    graph.TimeMin = view == View::Full ? store.FullStart : store.ZoomStart;
    graph.TimeMax = view == View::Full ? store.FullEnd : store.ZoomEnd;
    graph.ScaleMin.clear();
    graph.ScaleMax.clear();
    CompleteLimits(graph, store, view);
}

/// A graph follows its group, not its place in the list, or it would carry the serial number of a closed file.
TPrintCurve GraphOf(const TCorrespond& group, int number, const std::vector<TPrintCurve>& earlier) {
    const auto found = std::ranges::find(earlier, group.Id, &TPrintCurve::GroupId);
    if (found != earlier.end() && found->Initialized) return *found;
    const bool named = !group.SerialNumber.isEmpty() && group.SerialNumber != " ";
    TPrintCurve graph = NewGraph(named ? group.SerialNumber : QString::number(number));
    graph.GroupId = group.Id;
    return graph;
}

void AssignPens(CurveStore& store, int lineWidth) {
    constexpr Qt::PenStyle Styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    for (int curve = 1; curve < store.CurveCount(); ++curve) {
        store.Curves[curve].PenStyle = Styles[(curve - 1) % 3];
        store.Curves[curve].PenWidth = 2 * lineWidth * ((curve - 1) / 3 + 1);
    }
}

}  // namespace

void RefreshPrintCurves(CurveStore& store, int lineWidth) {
    std::vector<TPrintCurve> graphs = {store.PrintCurves.front()};
    TakeView(graphs.front(), store, store.CurvesIn(SelectionScope::AllCurves), View::Full);
    for (const int index : ToolGroups(store.CorrespondList)) {
        const TCorrespond& group = store.CorrespondList[index];
        graphs.push_back(GraphOf(group, static_cast<int>(graphs.size()), store.PrintCurves));
        TakeView(graphs.back(), store, group.Curves, View::Full);
    }
    store.PrintCurves = std::move(graphs);

    // The user may add curves that were opened after the graph was remembered.
    for (TPrintCurve& graph : store.RememberedCurves) CompleteLimits(graph, store, View::Full);
    AssignPens(store, lineWidth);
}

void RememberCurve(CurveStore& store, const QString& title) {
    TPrintCurve graph = NewGraph(title);
    graph.Include = true;
    TakeView(graph, store, store.CurvesIn(SelectionScope::AllCurves), View::Zoom);
    store.RememberedCurves.push_back(std::move(graph));
}

TPrintCurve* PrintCurveAt(CurveStore& store, int row) {
    const auto remembered = row - std::ssize(store.PrintCurves);
    if (row < 0 || remembered >= std::ssize(store.RememberedCurves)) return nullptr;
    return remembered < 0 ? &store.PrintCurves[row] : &store.RememberedCurves[remembered];
}

}  // namespace graph
