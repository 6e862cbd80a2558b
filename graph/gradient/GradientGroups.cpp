#include "graph/gradient/GradientGroups.h"

#include <algorithm>

#include "graph/gradient/GradientTable.h"
#include "graph/gradient/Gradients.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

void StoreFigures(const GradientState& state, TCorrespond& group) {
    group.RKBOffset = state.RKBOffset;
    TGradientCurve& stored = group.Gradient = state.Gradient;
    if (stored.ExtraPoints.empty()) {
        for (TGradientPoint& point : stored.Points) point.PhaseChange = false;
    } else {
        stored.Points = stored.ExtraPoints;
    }
    stored.ExtraPoints = state.PerfPoints;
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
    StoreFigures(state, group);
}

void RestoreGradient(GradientState& state, const TCorrespond& group, const platform::Locale& locale) {
    state.GroupId = group.Id;
    // The well information follows, so that confirming it as it stands changes none of this gauge's figures.
    state.Well.RKB = KBTextOf(group, state, locale);
    if (group.RKBOffset != state.RKBOffset) state.Well.ApplyRKB = group.RKBOffset != 0;
    if (!group.Gradient.ExtraPoints.empty()) state.Well.IncludePerfs = true;
    state.RKBOffset = group.RKBOffset;
    state.PerfPoints = group.Gradient.ExtraPoints;
    state.PerfsShown = !state.PerfPoints.empty();
    state.Gradient = group.Gradient;
    const auto interfaces = std::erase_if(state.Gradient.Points, [](const auto& point) { return point.PhaseChange; });
    state.Gradient.ExtraPoints = interfaces > 0 ? group.Gradient.Points : GradientPoints();
}

void TakeToolFields(WellInfo& well, const TCorrespond& group) {
    well.GaugeType = group.ToolType;
    well.SerialNum = group.SerialNumber;
    well.GaugeRange = group.PressureRating;
}

QString KBTextOf(const TCorrespond& group, const GradientState& state, const platform::Locale& locale) {
    const bool differs = group.RKBOffset != 0 && group.RKBOffset != state.RKBOffset;
    return differs ? platform::FormatGeneral(group.RKBOffset, locale) : state.Well.RKB;
}

void AddGradientGroup(CurveStore& store, GradientState& state) {
    const int index = store.AddGroup();
    TCorrespond& group = store.CorrespondList[index];
    state.GroupId = group.Id;
    StoreFigures(state, group);
    group.GradientChecked = true;
    group.SerialNumber = state.Well.SerialNum;
    group.GradientTitle = GradientTitleFor(state.Gradient.PrimaryName, group.SerialNumber);

    const auto addPlaceholder = [&](const QString& name) {
        store.ActiveCurve = store.CurveCount();
        TCurve& curve = store.Curves.emplace_back();
        curve.CorrespondIndex = index;
        // The time axis begins at the earliest start of all curves, and this one must not move it.
        curve.StartDate = store.Curves[0].StartDate;
        curve.ComboText = group.SerialNumber + u'_' + name;
        group.Curves.push_back(0);
    };
    if (state.Gradient.HasSecondary) addPlaceholder(state.Gradient.SecondaryName);
    addPlaceholder(state.Gradient.PrimaryName);
}

}  // namespace graph
