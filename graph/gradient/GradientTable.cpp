#include "graph/gradient/GradientTable.h"

#include "common/LabelResGraph.h"
#include "platform/text/Numbers.h"

namespace graph {

GradientTable::GradientTable(const TGradientCurve& gradient, const GradientState& state, const platform::Locale& locale)
    : gradient(gradient), state(state), locale(locale) {}

QString GradientTable::DepthUnitText() const {
    return state.Meters ? LabelResGraph::tr("m") : LabelResGraph::tr("ft");
}

QString GradientTable::Number(double value, int precision) const {
    return platform::FormatFixed(value, precision, state.Decimals, locale);
}

GradientRow GradientTable::Headings() const {
    const QString slope = LabelResGraph::tr("Gradient");
    return WithoutUnused({slope, LabelResGraph::tr("Depth (wld)"), LabelResGraph::tr("Depth (md)"),
                          LabelResGraph::tr("TVD"), gradient.PrimaryName, slope, gradient.SecondaryName, slope});
}

GradientRow GradientTable::Units() const {
    const QString depth = u'(' + DepthUnitText() + u')';
    const QString perDepth = u'/' + DepthUnitText();
    return WithoutUnused({LabelResGraph::tr("Point"), depth, depth, depth, gradient.PrimaryUnits,
                          gradient.PrimaryUnits + perDepth, gradient.SecondaryUnits,
                          gradient.SecondaryUnits + perDepth});
}

std::vector<GradientRow> GradientTable::Rows(const GradientPoints& points, double rkbOffset) const {
    std::vector<GradientRow> rows;
    for (const TGradientPoint& point : points) {
        GradientRow row = NumberedRow(point, rows.size() + 1);
        row[GradColDepthMD] = Number(point.Depth + rkbOffset);
        if (point.PhaseChange) {
            row[GradColDepth].clear();
            row[GradColDepthMD] = LabelResGraph::tr("Phase Change");
        }
        if (rows.empty()) row[GradColPrimaryGradient] = row[GradColSecondaryGradient] = QString();
        rows.push_back(row);
    }
    return rows;
}

GradientRow GradientTable::Overall() const {
    GradientRow row = {LabelResGraph::tr("Overall")};
    row[GradColPrimaryGradient] = Number(gradient.OverallPrimary, 15);
    row[GradColSecondaryGradient] = Number(gradient.OverallSecondary, 15);
    return WithoutUnused(row);
}

GradientRow GradientTable::PerfHeadings() const {
    GradientRow row = Headings();
    row[0] = LabelResGraph::tr(" Perfs");
    row[1] = LabelResGraph::tr("Bottom") + u' ' + LabelResGraph::tr(" Perf");
    row[2] = LabelResGraph::tr("Top") + u' ' + LabelResGraph::tr(" Perf");
    row[3] = LabelResGraph::tr("Mid") + u' ' + LabelResGraph::tr(" Perfs");
    return row;
}

std::vector<GradientRow> GradientTable::PerfRows(const GradientPoints& perforations) const {
    std::vector<GradientRow> rows;
    for (const TGradientPoint& point : perforations) {
        rows.push_back(NumberedRow(point, rows.size() + 1));
        rows.back()[2] = Number(point.Depth + (point.TVD - point.Depth) * 2);
    }
    return rows;
}

GradientRow GradientTable::NumberedRow(const TGradientPoint& point, size_t number) const {
    return WithoutUnused({QString::number(number), Number(point.Depth), QString(), Number(point.TVD),
                          Number(point.Primary), Number(point.PrimaryGradient), Number(point.Secondary),
                          Number(point.SecondaryGradient)});
}

GradientRow GradientTable::WithoutUnused(GradientRow row) const {
    if (!gradient.HasSecondary) row[GradColSecondary] = row[GradColSecondaryGradient] = QString();
    return row;
}

}  // namespace graph
