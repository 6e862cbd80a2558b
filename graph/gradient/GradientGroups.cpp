#include "graph/gradient/GradientGroups.h"

#include <algorithm>

#include "graph/gradient/GradientTable.h"
#include "graph/gradient/Gradients.h"

namespace graph {
namespace {

TGradientCurve StoredForm(const GradientState& state) {
    TGradientCurve stored = state.Gradient;
    if (stored.ExtraPoints.empty()) {
        for (TGradientPoint& point : stored.Points) point.PhaseChange = false;
    } else {
        stored.Points = stored.ExtraPoints;
    }
    stored.ExtraPoints = state.PerfPoints;
    return stored;
}

}  // namespace

TCorrespond* GroupOfGradient(CurveStore& store, const GradientState& state) {
    const auto group = std::ranges::find(store.CorrespondList, state.GroupId, &TCorrespond::Id);
    return group == store.CorrespondList.end() || group->Curves.empty() ? nullptr : &*group;
}

void StoreGradient(const GradientState& state, TCorrespond& group, const platform::Locale& locale) {
    group.ToolType = state.Well.GaugeType;
    group.SerialNumber = state.Well.SerialNum;
    group.PressureRating = state.Well.GaugeRange;
    if (state.PerfsShown) {
        // The report prints this as "Extrapolated Pressure to MPP".
        const auto rows = GradientTable(state.Gradient, state, locale).PerfRows(state.PerfPoints);
        group.MPP = rows.empty() ? QString() : rows[0][GradColPrimary];
    }
    group.FinalGradient = GetLastTVDText(state, locale);
    group.Gradient = StoredForm(state);
}

void RestoreGradient(GradientState& state, const TCorrespond& group) {
    state.GroupId = group.Id;
    state.PerfPoints = group.Gradient.ExtraPoints;
    state.PerfsShown = !state.PerfPoints.empty();
    state.Gradient = group.Gradient;
    const auto interfaces = std::erase_if(state.Gradient.Points, [](const auto& point) { return point.PhaseChange; });
    state.Gradient.ExtraPoints = interfaces > 0 ? group.Gradient.Points : GradientPoints();
}

void AddGradientGroup(CurveStore& store, GradientState& state) {
    const int index = store.AddGroup();
    TCorrespond& group = store.CorrespondList[index];
    state.GroupId = group.Id;
    group.Gradient = StoredForm(state);
    group.GradientChecked = true;
    group.SerialNumber = state.Well.SerialNum;
    group.GradientTitle = GradientTitleFor(state.Gradient.PrimaryName, group.SerialNumber);

    const auto addPlaceholder = [&](const QString& name) {
        store.ActiveCurve = store.CurveCount();
        TCurve& curve = store.Curves.emplace_back();
        curve.CorrespondIndex = index;
        curve.ComboText = group.SerialNumber + u'_' + name;
        group.Curves.push_back(0);
    };
    if (state.Gradient.HasSecondary) addPlaceholder(state.Gradient.SecondaryName);
    addPlaceholder(state.Gradient.PrimaryName);
}

}  // namespace graph
