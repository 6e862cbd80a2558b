#include "graph/store/CurveStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFileInfo>
#include <QHash>

#include "common/LabelResGraph.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

template <typename List>
auto* ElementAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

bool SameTimeBase(const TCurve& a, const TCurve& b) {
    return a.Count() == b.Count() && a.LastTime() == b.LastTime();
}

void RemoveAndRenumber(std::vector<int>& curves, int closed) {
    std::erase(curves, closed);
    for (int& curve : curves) {
        if (curve > closed) --curve;
    }
}

}  // namespace

CurveStore::CurveStore() : Curves(1), GraphScales(1), PrintCurves(1), TimeOrigin(platform::Now()) {
    TCurve& placeholder = Curves[0];
    placeholder.FileName = placeholder.SerialNumber = placeholder.CalDate = LabelResGraph::tr("None");
    placeholder.StartDate = TimeOrigin;
    GraphScales[0].Side = -1;
    TPrintCurve& complete = PrintCurves[0];
    complete.Title = LabelResGraph::tr("Complete Graph");
    complete.Include = complete.ShowHeading = complete.ShowLegend = complete.ShowInfoPoints = true;
}

const TGraphScale* CurveStore::ScaleOf(int curve) const {
    const TCurve* found = ElementAt(Curves, curve);
    return found && found->Count() > 0 && found->ScaleIndex > 0 ? ElementAt(GraphScales, found->ScaleIndex) : nullptr;
}

const TCorrespond* CurveStore::GroupOf(int curve) const {
    const TCurve* found = ElementAt(Curves, curve);
    return found ? ElementAt(CorrespondList, found->CorrespondIndex) : nullptr;
}

TCorrespond* CurveStore::GroupOf(int curve) {
    return const_cast<TCorrespond*>(std::as_const(*this).GroupOf(curve));
}

const TCurvePoint* CurveStore::SampleAt(int curve, int index) const {
    const TCurve* found = ElementAt(Curves, curve);
    return found ? ElementAt(found->Points, index) : nullptr;
}

const TInfoPoint* CurveStore::SelectedPoint() const {
    const TInfoPoint* point = ElementAt(InfoPoints, SelectedInfoPoint);
    return point && SampleOf(*point) ? point : nullptr;
}

std::vector<int> CurveStore::CurvesIn(SelectionScope scope) const {
    std::vector<int> curves;
    if (scope == SelectionScope::AllCurves) {
        for (int curve = 1; curve < CurveCount(); ++curve) curves.push_back(curve);
    } else if (ActiveCurve > 0) {
        const TCorrespond* group = GroupOf(ActiveCurve);
        curves = scope == SelectionScope::CorrelatedCurves && group ? group->Curves : std::vector{ActiveCurve};
        std::erase(curves, 0);
    }
    return curves;
}

QStringList CurveStore::CurveList() const {
    QStringList entries = {LabelResGraph::tr("None")};
    QHash<QString, int> uses;
    for (int i = 1; i < CurveCount(); ++i) {
        const QString entry = Curves[i].SerialNumber + u'_' + Curves[i].Name;
        const int use = ++uses[entry];
        entries << (!ScaleOf(i) ? Curves[i].ComboText : use > 1 ? entry + u' ' + QString::number(use) : entry);
    }
    return entries;
}

int CurveStore::AddGroup() {
    CorrespondList.emplace_back().Id = ++lastGroupId;
    return static_cast<int>(CorrespondList.size()) - 1;
}

int CurveStore::AddToolGroup() {
    const int group = AddGroup();
    ProgramTable& program = CorrespondList[group].Program;
    program[1][1] = "1 " + LabelResGraph::tr("sec");
    program[2][1] = "32 " + LabelResGraph::tr("seconds");
    program[3][1] = LabelResGraph::tr("Initial sample burst");
    return group;
}

int CurveStore::AddCurve(TCurve curve, int group) {
    curve.Name = WithoutBlanks(curve.Name);
    curve.Units = WithoutBlanks(curve.Units);
    curve.CorrespondIndex = group;
    ActiveCurve = CurveCount();
    CorrespondList[group].Curves.push_back(ActiveCurve);
    CorrespondList[group].FileName = QFileInfo(curve.FileName).fileName();
    Curves.push_back(std::move(curve));
    return ActiveCurve;
}

void CurveStore::UpdateGroupLength(int curve, const platform::Locale& locale) {
    TCorrespond* group = GroupOf(curve);
    if (!group) return;
    group->NumSamples = QString::number(Curves[curve].Count());
    group->EndTime = platform::DateTimeText(Curves[curve].DateTimeAt(Curves[curve].LastTime()), locale);
}

void CurveStore::UpdateGroupTimes(int curve, const platform::Locale& locale) {
    if (TCorrespond* group = GroupOf(curve)) group->StartTime = platform::DateTimeText(Curves[curve].StartDate, locale);
    UpdateGroupLength(curve, locale);
}

void CurveStore::FollowMaximumReadings(const CurveStore& before, const platform::Locale& locale) {
    const auto follow = [&](QString& reading, int curve) {
        if (curve < 1 || curve >= CurveCount() || curve >= before.CurveCount()) return;
        if (reading == MaximumReading(before.Curves[curve], locale)) reading = MaximumReading(Curves[curve], locale);
    };
    for (TCorrespond& group : CorrespondList) {
        if (group.Curves.empty()) continue;
        follow(group.MaxPressure, group.Curves.front());
        follow(group.MaxTemp, group.Curves.back());
    }
}

void CurveStore::RegroupCorrespond() {
    const auto existing = static_cast<int>(CorrespondList.size());
    for (int group = 0; group < existing; ++group) {
        std::vector<int> homes = {group};
        for (const int curve : std::exchange(CorrespondList[group].Curves, {})) {
            const auto fitting = std::ranges::find_if(homes, [&](int home) {
                const auto& members = CorrespondList[home].Curves;
                return members.empty() || SameTimeBase(Curves[members[0]], Curves[curve]);
            });
            const int home = fitting != homes.end() ? *fitting : homes.emplace_back(AddGroup());
            CorrespondList[home].Curves.push_back(curve);
            if (home != group) Curves[curve].CorrespondIndex = home;
        }
    }
    while (!CorrespondList.empty() && CorrespondList.back().Curves.empty()) CorrespondList.pop_back();
}

void CurveStore::RebuildCurveList() {
    for (TGraphScale& scale : GraphScales) scale.Curves.clear();
    for (int i = 1; i < CurveCount(); ++i) {
        Curves[i].ComboText.clear();
        if (ScaleOf(i)) GraphScales[Curves[i].ScaleIndex].Curves.push_back(i);
    }
}

void CurveStore::SortInfoPoints() {
    const auto timeOf = [this](const TInfoPoint& point) {
        const TCurvePoint* sample = SampleOf(point);
        return sample ? sample->Time : 0.0;
    };
    if (std::ranges::is_sorted(InfoPoints, {}, timeOf)) return;
    // A selection sort: it decides the order of points of equal time in job logs and gradients.
    for (auto next = InfoPoints.begin(); next != InfoPoints.end(); ++next) {
        const auto earliest = std::ranges::min_element(next, InfoPoints.end(), {}, timeOf);
        if (earliest == next) continue;
        std::iter_swap(next, earliest);
        // The selection goes with its point.
        const auto to = static_cast<int>(next - InfoPoints.begin());
        const auto from = static_cast<int>(earliest - InfoPoints.begin());
        if (SelectedInfoPoint == from) {
            SelectedInfoPoint = to;
        } else if (SelectedInfoPoint == to) {
            SelectedInfoPoint = from;
        }
    }
}

void CurveStore::DeleteInfoPoint(int index) {
    if (ElementAt(InfoPoints, index)) InfoPoints.erase(InfoPoints.begin() + index);
    SelectedInfoPoint = -1;
}

void CurveStore::ClearArrows() {
    LeftArrowIndex = RightArrowIndex = -1;
    LeftArrowTime = RightArrowTime = -1;
    Highlight = Arrow::None;
}

void CurveStore::CloseCurve(int curve) {
    if (curve <= 0 || curve >= CurveCount()) return;
    // The group of a loaded gradient lists each of its curves as 0.
    if (TCorrespond* group = GroupOf(curve); group && std::ranges::count(group->Curves, 0) > 0)
        group->Curves.pop_back();
    Curves.erase(Curves.begin() + curve);

    std::erase_if(RememberedCurves, [&](const TPrintCurve& graph) { return graph.Curves == std::vector{curve}; });
    for (TPrintCurve& graph : RememberedCurves) {
        RemoveAndRenumber(graph.Curves, curve);
        for (std::vector<double>* limits : {&graph.ScaleMax, &graph.ScaleMin}) {
            if (ElementAt(*limits, curve)) limits->erase(limits->begin() + curve);
        }
    }
    if (std::erase_if(InfoPoints, [&](const TInfoPoint& point) { return point.CurveIndex == curve; }) > 0) {
        SelectedInfoPoint = -1;
    }
    for (TInfoPoint& point : InfoPoints) {
        if (point.CurveIndex > curve) --point.CurveIndex;
    }
    for (TCorrespond& group : CorrespondList) RemoveAndRenumber(group.Curves, curve);
    RebuildCurveList();
    RegroupCorrespond();

    const auto first = std::ranges::find_if(Curves, [](const TCurve& other) { return other.Count() > 0; });
    ActiveCurve = first == Curves.end() ? 0 : static_cast<int>(first - Curves.begin());
    ClearArrows();
}

void CurveStore::ResetAll() {
    Curves.resize(1);
    GraphScales.resize(1);
    CorrespondList.clear();
    InfoPoints.clear();
    RememberedCurves.clear();
    ActiveCurve = 0;
    SelectedInfoPoint = -1;
    ClearArrows();
    DataModified = false;
}

void CurveStore::RefreshRanges() {
    FullStart = HasCurves() ? Curves[1].FirstTime() : 0;
    FullEnd = HasCurves() ? Curves[1].LastTime() : 0;
    for (TGraphScale& scale : GraphScales) {
        if (scale.Curves.empty()) continue;
        scale.FullMax = Curves[scale.Curves[0]].ScaleMax;
        scale.FullMin = Curves[scale.Curves[0]].ScaleMin;
        for (const int index : scale.Curves) {
            const TCurve& curve = Curves[index];
            if (curve.Count() == 0) continue;
            scale.FullMax = std::max(scale.FullMax, curve.ScaleMax);
            scale.FullMin = std::min(scale.FullMin, curve.ScaleMin);
            FullStart = std::min(FullStart, curve.FirstTime());
            FullEnd = std::max(FullEnd, curve.LastTime());
        }
        if (FullEnd == FullStart) FullEnd += 0.01;
        if (scale.FullMax == scale.FullMin) {
            scale.FullMax += 1;
            scale.FullMin -= 1;
        }
        scale.ZoomMaxStack[1] = scale.FullMax;
        scale.ZoomMinStack[1] = scale.FullMin;
        // An axis that the zoom graph has never shown.
        if (scale.ZoomMax == 0) ZoomResetPending = true;
    }
    ZoomStartStack[1] = FullStart;
    ZoomEndStack[1] = FullEnd;
    if (std::exchange(ZoomResetPending, false) || ZoomLevel == 1 || !HasCurves()) ShowFullView();

    const double span = FullEnd - FullStart;
    ElapsedUnitFactor = span > 1 || !HasCurves() ? 1 : span > 1.0 / 60 ? 60 : 3600;
}

void CurveStore::ShowFullView() {
    for (TGraphScale& scale : GraphScales) {
        scale.ZoomMax = scale.FullMax;
        scale.ZoomMin = scale.FullMin;
    }
    ZoomStart = FullStart;
    ZoomEnd = FullEnd;
    ZoomLevel = 1;
}

QString WithoutBlanks(QString text) {
    return text.replace(u' ', u'_');
}

QString MaximumReading(const TCurve& curve, const platform::Locale& locale) {
    return platform::FormatGeneral(curve.DataMax, locale);
}

QString GradientTitleFor(const QString& curveName, const QString& serialNumber) {
    return curveName + LabelResGraph::tr(" vs Depth") + "  (" + LabelResGraph::tr("SN") + ": " + serialNumber + ")";
}

Limits RoundedOutward(Limits limits) {
    double step = 1;
    const double span = std::min(limits.Max - limits.Min, std::numeric_limits<double>::max());
    while (std::trunc(span / step) > 10) step *= 10;
    return {(std::trunc(limits.Min / step) - (limits.Min < 0 ? 1 : 0)) * step,
            (std::trunc(limits.Max / step) + 1) * step};
}

}  // namespace graph
