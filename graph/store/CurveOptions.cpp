#include "graph/store/CurveOptions.h"

#include <algorithm>
#include <array>

#include <QRandomGenerator>

#include "common/LabelResGraph.h"

namespace graph {
namespace {

int FindOrAddScale(CurveStore& store, const QString& unitsLabel, const QColor& color) {
    if (const int found = FindScale(store, unitsLabel); found > 0) return found;
    TGraphScale& scale = store.GraphScales.emplace_back();
    scale.Units = unitsLabel;
    scale.Color = color;
    return static_cast<int>(store.GraphScales.size()) - 1;
}

void PutOnScale(CurveStore& store, const CurveOptions& options) {
    TCurve& curve = store.Active();
    const QString label = options.UnitsLabel.trimmed().isEmpty() ? LabelResGraph::tr("Units") : options.UnitsLabel;
    const int index = FindOrAddScale(store, label, options.Color);
    TGraphScale& scale = store.GraphScales[index];
    scale.Side = options.Side;

    if (index != curve.ScaleIndex) {
        if (curve.ScaleIndex >= 0) std::erase(store.GraphScales[curve.ScaleIndex].Curves, store.ActiveCurve);
        scale.Curves.push_back(store.ActiveCurve);
        curve.Units = WithoutBlanks(label);
        curve.ScaleIndex = index;
    } else if (options.NewLimits) {
        for (const int member : scale.Curves) {
            store.Curves[member].ScaleMin = options.NewLimits->Min;
            store.Curves[member].ScaleMax = options.NewLimits->Max;
        }
    }
}

}  // namespace

int FindScale(const CurveStore& store, const QString& unitsLabel) {
    const auto& scales = store.GraphScales;
    const auto found = std::ranges::find(scales.begin() + 1, scales.end(), unitsLabel, &TGraphScale::Units);
    return found == scales.end() ? -1 : static_cast<int>(found - scales.begin());
}

CurveOptions CurrentCurveOptions(const CurveStore& store) {
    const TCurve& curve = store.Active();
    const int scale = curve.ScaleIndex > 0 ? curve.ScaleIndex : FindScale(store, curve.Units);
    // New axes take turns, the first on the left.
    const int nextSide = store.GraphScales.size() % 2 == 1 ? 0 : 1;
    return {.SerialNumber = curve.SerialNumber,
            .Name = curve.Name,
            .UnitsLabel = scale > 0 ? store.GraphScales[scale].Units : curve.Units,
            .Color = curve.Color,
            .StartDate = std::max(curve.StartDate, 1.0),
            .Side = scale > 0 ? store.GraphScales[scale].Side : nextSide};
}

void ApplyCurveOptions(CurveStore& store, const CurveOptions& options) {
    TCurve& curve = store.Active();
    curve.SerialNumber = WithoutBlanks(options.SerialNumber);
    curve.Name = WithoutBlanks(options.Name);
    curve.Color = options.Color;
    if (TCorrespond* group = store.GroupOf(store.ActiveCurve)) group->SerialNumber = curve.SerialNumber;
    PutOnScale(store, options);

    const SelectionScope scope =
        store.Scope == SelectionScope::ActiveCurve ? store.Scope : SelectionScope::CorrelatedCurves;
    for (const int member : store.CurvesIn(scope)) store.Curves[member].StartDate = options.StartDate;
    store.TimeOrigin = std::ranges::min_element(store.Curves, {}, &TCurve::StartDate)->StartDate;
}

QColor RandomCurveColor() {
    const auto channel = [] { return QRandomGenerator::global()->bounded(255); };
    while (true) {
        const QColor color(channel(), channel(), channel());
        if (std::min({color.red(), color.green(), color.blue()}) <= 119) return color;
    }
}

QColor NewCurveColor(int curve) {
    static constexpr std::array First = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)};
    return curve >= 1 && curve <= std::ssize(First) ? First[curve - 1] : RandomCurveColor();
}

}  // namespace graph
