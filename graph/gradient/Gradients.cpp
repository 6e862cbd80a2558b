#include "graph/gradient/Gradients.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numeric>

#include "common/LabelResGraph.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

using platform::ParseNumber;

constexpr double DefaultGasGradient = 0.9;
constexpr double DefaultLiquidGradient = 10;

double Slope(const TGradientPoint& from, const TGradientPoint& to, double TGradientPoint::*value) {
    return to.TVD == from.TVD ? 0 : (to.*value - from.*value) / (to.TVD - from.TVD);
}

void ComputePointGradients(GradientPoints& points) {
    for (size_t i = 1; i < points.size(); ++i) {
        points[i].PrimaryGradient = Slope(points[i - 1], points[i], &TGradientPoint::Primary);
        points[i].SecondaryGradient = Slope(points[i - 1], points[i], &TGradientPoint::Secondary);
    }
}

/// Sets the values at the point's TVD, going on from `base` with the point's own gradients.
void Extrapolate(TGradientPoint& point, const TGradientPoint& base) {
    point.Primary = base.Primary + (point.TVD - base.TVD) * point.PrimaryGradient;
    point.Secondary = base.Secondary + (point.TVD - base.TVD) * point.SecondaryGradient;
}

void ComputePerforations(GradientPoints& perforations, const GradientPoints& points) {
    if (points.size() < 2) perforations.clear();
    for (TGradientPoint& perforation : perforations) {
        const auto isBelow = [&](const TGradientPoint& point) { return point.TVD >= perforation.TVD; };
        const auto below = std::ranges::find_if(points, isBelow) - points.begin();
        // The first point has no gradient of its own, so the first segment serves above the second point.
        const TGradientPoint& segmentEnd = points[below <= 1 ? 1 : below - 1];
        perforation.PrimaryGradient = segmentEnd.PrimaryGradient;
        perforation.SecondaryGradient = segmentEnd.SecondaryGradient;
        Extrapolate(perforation, points[below <= 1 ? below : below - 1]);
    }
}

Limits RangeOf(const GradientPoints& points, double TGradientPoint::*value) {
    if (points.empty()) return {0, 10};
    const auto [lowest, highest] = std::ranges::minmax(points, {}, value);
    const double min = std::floor(lowest.*value / 10) * 10;
    return {min, std::max(std::trunc((highest.*value + 10) / 10) * 10, min + 10)};
}

struct SurveyStation {
    double MD;
    double TVD;
};

double TvdAt(const std::vector<SurveyStation>& survey, double md) {
    const auto below = std::ranges::find_if(survey, [&](const SurveyStation& station) { return md <= station.MD; });
    if (below == survey.end()) return md;
    if (below->MD == md) return below->TVD;
    if (below == survey.begin()) return md;
    const auto above = below - 1;
    return below->TVD + (below->TVD - above->TVD) / (below->MD - above->MD) * (md - below->MD);
}

/// Where a gas line through `above` meets a liquid line through `below`.
TGradientPoint InterfaceBetween(const TGradientPoint& above, const TGradientPoint& below, double gas, double liquid) {
    TGradientPoint point = above;
    point.TVD += (above.Primary - below.Primary + (below.TVD - above.TVD) * liquid) / (liquid - gas);
    Extrapolate(point, above);
    point.PhaseChange = true;
    return point;
}

/// The measured point in a row of the table; -1 for the phase change and for a row without a point.
int MeasuredIndex(const GradientState& state, int row) {
    const GradientPoints& shown = state.Shown();
    if (row < 0 || row >= std::ssize(shown) || shown[row].PhaseChange) return -1;
    const auto index = row - std::ranges::count(shown.begin(), shown.begin() + row, true, &TGradientPoint::PhaseChange);
    return index < std::ssize(state.Gradient.Points) ? static_cast<int>(index) : -1;
}

/// The value of the sample that is nearest in time among those that have one; 0 if none has.
double NearestValue(const TCurve& curve, int index) {
    if (!curve.HasSample(index)) return 0;
    const auto& samples = curve.Points;
    const auto at = samples.begin() + index;
    const auto later = std::find_if(at, samples.end(), std::mem_fn(&TCurvePoint::HasValue));
    const auto earlier =
        std::find_if(std::make_reverse_iterator(at), samples.rend(), std::mem_fn(&TCurvePoint::HasValue));
    if (earlier == samples.rend()) return later == samples.end() ? 0 : later->Value;
    return later != samples.end() && later->Time - at->Time <= at->Time - earlier->Time ? later->Value : earlier->Value;
}

GradientPoints FlaggedPoints(const CurveStore& store, int primary, int secondary) {
    GradientPoints points;
    for (const TInfoPoint& info : store.InfoPoints) {
        const bool onCurves = info.CurveIndex == primary || info.CurveIndex == secondary;
        const bool inRange = info.PointIndex >= store.LeftArrowIndex && info.PointIndex <= store.RightArrowIndex;
        const TCurvePoint* sample = store.SampleAt(primary, info.PointIndex);
        if (!info.GradientPoint || !onCurves || !inRange || !sample || !sample->HasValue()) continue;
        points.push_back({.Time = sample->Time,
                          .Primary = sample->Value,
                          .Secondary = secondary == -1 ? 0 : NearestValue(store.Curves[secondary], info.PointIndex),
                          .Depth = info.Depth,
                          .TVD = info.Depth});
    }
    return points;
}

}  // namespace

std::optional<TGradientCurve> CalculateGradients(const CurveStore& store) {
    if (store.LeftArrowIndex == -1 || store.RightArrowIndex == -1) return std::nullopt;
    const std::vector<int> curves = store.CurvesIn(SelectionScope::CorrelatedCurves);
    const int primary = curves.empty() ? store.ActiveCurve : curves[0];
    const int secondary = curves.size() > 1 ? curves[1] : -1;

    TGradientCurve gradient;
    GradientPoints& points = gradient.Points = FlaggedPoints(store, primary, secondary);
    if (points.size() < 2) return std::nullopt;

    gradient.PrimaryName = store.Curves[primary].Name;
    gradient.PrimaryUnits = store.Curves[primary].Units;
    gradient.PrimaryColor = store.Curves[primary].Color;
    gradient.HasSecondary =
        secondary != -1 && std::ranges::any_of(store.Curves[secondary].Points, &TCurvePoint::HasValue);
    if (gradient.HasSecondary) {
        gradient.SecondaryName = store.Curves[secondary].Name;
        gradient.SecondaryUnits = store.Curves[secondary].Units;
        gradient.SecondaryColor = store.Curves[secondary].Color;
    }

    ComputePointGradients(points);
    if (points.size() > 2) {
        points[0].PrimaryGradient = points[1].PrimaryGradient;
        points[0].SecondaryGradient = points[1].SecondaryGradient;
    }
    gradient.OverallPrimary = Slope(points.front(), points.back(), &TGradientPoint::Primary);
    gradient.OverallSecondary = Slope(points.front(), points.back(), &TGradientPoint::Secondary);
    return gradient;
}

void Recalculate(GradientState& state) {
    ComputePointGradients(state.Gradient.Points);
    ComputePerforations(state.PerfPoints, state.Gradient.Points);
    ComputeGraphRanges(state.Gradient, state.PerfPoints);
}

void ComputeGraphRanges(TGradientCurve& gradient, const GradientPoints& perforations) {
    GradientPoints points = gradient.Points;
    points.insert(points.end(), perforations.begin(), perforations.end());
    const auto setRange = [&](double TGradientPoint::*value, double& min, double& max) {
        const Limits range = RangeOf(points, value);
        min = range.Min;
        max = range.Max;
    };
    setRange(&TGradientPoint::TVD, gradient.MinTVD, gradient.MaxTVD);
    setRange(&TGradientPoint::Primary, gradient.MinPrimary, gradient.MaxPrimary);
    setRange(&TGradientPoint::Secondary, gradient.MinSecondary, gradient.MaxSecondary);
}

bool ApplyTvdTable(GradientState& state, const platform::Locale& locale) {
    std::vector<SurveyStation> survey;
    for (const auto& [mdText, tvdText] : state.Tvd) {
        if (!IsFilled(mdText) || !IsFilled(tvdText)) break;
        const auto md = ParseNumber(mdText, locale);
        const auto tvd = ParseNumber(tvdText, locale);
        if (!md || !tvd) throw platform::Error(InvalidTvdTableText());
        survey.push_back({*md, *tvd});
    }
    if (survey.empty()) return false;
    for (TGradientPoint& point : state.Gradient.Points) point.TVD = TvdAt(survey, point.Depth + state.RKBOffset);
    return true;
}

std::optional<GradientPoints> PerforationsOf(const ItemTable& items, const platform::Locale& locale) {
    GradientPoints perforations;
    for (const auto& item : items) {
        // Item types are the same in every language.
        if (!QString(u' ' + item[0]).contains(u" Perf")) continue;
        const auto first = ParseNumber(item[1], locale);
        const auto second = ParseNumber(item[3], locale);
        if (!first || !second) return std::nullopt;
        perforations.push_back(
            {.Depth = std::max(*first, *second), .TVD = std::midpoint(*first, *second), .Computed = true});
    }
    return perforations;
}

void ApplyWellInfo(GradientState& state, const platform::Locale& locale) {
    const WellInfo& well = state.Well;
    state.RKBOffset = well.ApplyRKB ? ParseNumber(well.RKB, locale).value_or(0) : 0;
    state.PerfsShown = well.IncludePerfs;
    state.PerfPoints.clear();
    if (well.IncludePerfs) state.PerfPoints = PerforationsOf(well.Items, locale).value_or(GradientPoints());
}

void ProposeFluidGradients(GradientState& state, int row, const platform::Locale& locale) {
    const GradientPoints& shown = state.Shown();
    const auto meanOf = [&](int first, int last, double fallback) {
        double sum = 0;
        int count = 0;
        for (int i = first; i <= last; ++i) {
            if (shown[i].PhaseChange) continue;
            sum += shown[i].PrimaryGradient;
            ++count;
        }
        return count > 0 ? platform::FormatFixed(sum / count, 13, 3, locale)
                         : platform::FormatFixed(fallback, 13, 1, locale);
    };
    state.Gg = meanOf(1, row, DefaultGasGradient);
    state.Lg = meanOf(row + 1, static_cast<int>(shown.size()) - 1, DefaultLiquidGradient);
}

bool InsertPhaseChange(GradientState& state, int row, const platform::Locale& locale) {
    if (state.Gradient.Points.size() <= 2) return false;
    const double gas = ParseNumber(state.Gg, locale).value_or(DefaultGasGradient);
    double liquid = ParseNumber(state.Lg, locale).value_or(DefaultLiquidGradient);
    if (liquid == gas) liquid += 0.1;

    GradientPoints list = state.Gradient.Points;
    for (TGradientPoint& point : list) point.Computed = true;
    const int above = MeasuredIndex(state, row);
    if (above >= 0 && above + 1 < std::ssize(list)) {
        list.insert(list.begin() + above + 1, InterfaceBetween(list[above], list[above + 1], gas, liquid));
    }
    state.Gradient.ExtraPoints = list;
    return true;
}

bool IsEditable(const GradientState& state, int column, int row) {
    const bool measured = (column >= GradColDepth && column <= GradColPrimary) ||
                          (column == GradColSecondary && state.Gradient.HasSecondary);
    return measured && MeasuredIndex(state, row) >= 0;
}

void EditPoint(GradientState& state, int column, int row, double value) {
    if (!IsEditable(state, column, row)) return;
    TGradientPoint& point = state.Gradient.Points[MeasuredIndex(state, row)];
    if (column == GradColDepth) point.Depth = value;
    if (column == GradColDepthMD) point.Depth = value - state.RKBOffset;
    if (column == GradColTVD) point.TVD = value;
    if (column == GradColPrimary) point.Primary = value;
    if (column == GradColSecondary) point.Secondary = value;
    state.Gradient.ExtraPoints.clear();
}

QString GetLastTVDText(const GradientState& state, const platform::Locale& locale) {
    const GradientPoints& points = state.Gradient.Points;
    return points.empty() ? QString() : platform::FormatFixed(points.back().TVD, 13, 2, locale);
}

QString InvalidTvdTableText() {
    return LabelResGraph::tr("Invalid numeric input in TVD Table, check table.");
}

}  // namespace graph
