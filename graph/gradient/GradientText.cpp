#include "graph/gradient/GradientText.h"

#include <algorithm>

#include "common/LabelResGraph.h"
#include "graph/gradient/GradientTable.h"

namespace graph {
namespace {

constexpr int LineWidth = 60;

/// A text that is longer than its field is written whole.
QString Field(const QString& text, qsizetype width) {
    return text.rightJustified(width);
}

/// Labels and texts in two pairs of columns, each as wide as its longest entry.
QStringList PairedLines(const WellInfo& well, const std::vector<std::array<WellText, 2>>& rows, int rightLabelGap) {
    std::array<qsizetype, 2> label = {};
    std::array<qsizetype, 2> text = {};
    for (const auto& row : rows) {
        for (const int side : {0, 1}) {
            label[side] = std::max(label[side], CaptionOf(row[side]).size());
            text[side] = std::max(text[side], (well.*row[side]).size());
        }
    }
    QStringList lines;
    for (const auto& [left, right] : rows) {
        lines << Field(CaptionOf(left), label[0] + 1) + Field(well.*left, text[0] + 1) +
                     Field(CaptionOf(right), label[1] + rightLabelGap) + Field(well.*right, text[1] + 1);
    }
    return lines;
}

QStringList ItemLines(const WellInfo& well) {
    QStringList lines;
    for (const auto& item : well.Items) {
        if (!IsFilled(item[0])) continue;
        lines << Field(item[0] + u':', 10) + Field(item[1], 10) + Field(item[2], 5) + Field(item[3], 10);
    }
    if (lines.isEmpty()) return {};
    lines = QStringList{"", LabelResGraph::tr("Items:")} + lines + QStringList{""};
    for (const auto& item : well.Items2) {
        if (IsFilled(item[0])) lines << Field(item[0] + u':', 14) + Field(item[1], 16);
    }
    return lines;
}

class GradientSection {
public:
    GradientSection(const GradientState& state, const platform::Locale& locale)
        : state(state), gradient(state.Gradient), table(gradient, state, locale), decimals(state.Decimals) {}

    QStringList Lines() const {
        QStringList lines = {LabelResGraph::tr("Gradients") + u':', HeadingLine(), UnitLine()};
        for (size_t i = 0; i < state.Shown().size(); ++i) lines << PointLine(i);
        lines << "" << OverallLine() << "";
        return state.PerfsShown ? lines + PerfLines() : lines;
    }

private:
    static QString SlopeName(const QString& curve) { return curve + LabelResGraph::tr(" Grad"); }
    qsizetype WidthFor(const QString& curve) const {
        return std::max<qsizetype>(SlopeName(curve).size(), 10) + decimals + 2;
    }

    /// Two fields for the primary curve and, if there is one, two for the secondary.
    QString ValueFields(const GradientRow& row, int firstColumn = GradColPrimary) const {
        const auto pair = [&](int column, const QString& curve) {
            return Field(row[column], WidthFor(curve)) + Field(row[column + 1], WidthFor(curve));
        };
        return pair(firstColumn, gradient.PrimaryName) +
               (gradient.HasSecondary ? pair(firstColumn + 2, gradient.SecondaryName) : QString());
    }

    /// The lines of a phase-change list have no wireline depth, so that column has no heading either.
    QString DepthHeadings(const QString& wireline, const QString& measured, int width) const {
        return gradient.ExtraPoints.empty() ? Field(wireline, width) + Field(measured, width) : Field(measured, 12);
    }

    QString HeadingLine() const {
        GradientRow row = table.Headings();
        row[GradColPrimaryGradient] = SlopeName(gradient.PrimaryName);
        row[GradColSecondaryGradient] = SlopeName(gradient.SecondaryName);
        const int width = decimals + (gradient.HasSecondary ? 12 : 10);
        return Field(row[0], 8) + DepthHeadings(row[GradColDepth], row[GradColDepthMD], width) +
               Field("  " + row[GradColTVD], 10) + ValueFields(row);
    }

    QString UnitLine() const {
        const GradientRow row = table.Units();
        const QString unit = table.DepthUnitText();
        const int width = decimals + (gradient.HasSecondary ? 11 : 10);
        return Field(row[0] + "   ", 8) + DepthHeadings(unit, unit, width) + Field(unit, 10) + ValueFields(row);
    }

    QString PointLine(size_t index) const {
        const TGradientPoint& point = state.Shown()[index];
        const QString number = QString::number(index);
        const qsizetype width = 20 - number.size();
        const QString md = table.Number(point.Depth + state.RKBOffset);
        const QString tvd = table.Number(point.TVD);
        const QString depths =
            gradient.ExtraPoints.empty()
                ? Field(table.Number(point.Depth), width) + Field(md, width) + Field(tvd, decimals + 10)
                : Field(point.PhaseChange ? LabelResGraph::tr("Phase Change") : md, width) + Field(tvd, 10);
        const GradientRow values = {table.Number(point.Primary), table.Number(point.PrimaryGradient),
                                    table.Number(point.Secondary), table.Number(point.SecondaryGradient)};
        return number + depths + ValueFields(values, 0);
    }

    QString OverallLine() const {
        const GradientRow row = table.Overall();
        QString line = row[0] + Field(table.Number(gradient.OverallPrimary, 17),
                                      decimals + 2 * WidthFor(gradient.PrimaryName) + 23);
        if (!gradient.HasSecondary) return line;
        return line + Field(row[GradColSecondaryGradient], 2 * WidthFor(gradient.SecondaryName));
    }

    /// The middle and the values there: both gradients, in the widths of the gradient table above.
    QString PerfValues(const GradientRow& row) const {
        return Field(row[GradColTVD], WidthFor(gradient.PrimaryName)) + ValueFields(row);
    }

    /// The headings stand over the columns of perforations 1 to 9, and a longer one keeps a blank before it.
    QStringList PerfLines() const {
        GradientRow headings = table.PerfHeadings();
        for (size_t column = 1; column < headings.size(); ++column) headings[column].prepend(u' ');
        headings[1] = Field(headings[1], 20 + 1 - headings[0].size());
        headings[2] = Field(headings[2], decimals + 10);
        QStringList lines = {headings[0] + headings[1] + headings[2] + PerfValues(headings)};
        for (const GradientRow& row : table.PerfRows(state.PerfPoints)) {
            lines << row[0] + Field(row[1], 20) + Field(row[2], decimals + 10) + PerfValues(row);
        }
        return lines;
    }

    const GradientState& state;
    const TGradientCurve& gradient;
    const GradientTable table;
    const int decimals;
};

}  // namespace

QStringList WellInfoText(const WellInfo& well) {
    QStringList lines;
    for (const QString& line : MemoLines(well.Title)) lines << Field(line, (line.size() + LineWidth) / 2);
    const QStringList company = MemoLines(well.CompanyID);
    const QStringList address = MemoLines(well.Address);
    for (qsizetype i = 0; i < std::max(company.size(), address.size()); ++i) {
        lines << Field(company.value(i), LineWidth / 3) + Field(address.value(i), LineWidth / 2);
    }
    lines << "" << LabelResGraph::tr("Customer Info:");
    lines << PairedLines(well,
                         {{&WellInfo::CustName, &WellInfo::CustCounty},
                          {&WellInfo::CustWell, &WellInfo::CustState},
                          {&WellInfo::CustField, &WellInfo::CustCountry}},
                         LineWidth / 4 + 1);
    lines << "" << LabelResGraph::tr("Test Info:");
    lines << PairedLines(well,
                         {{&WellInfo::Engineer, &WellInfo::WellAPI},
                          {&WellInfo::GaugeType, &WellInfo::WellType},
                          {&WellInfo::SerialNum, &WellInfo::TestType},
                          {&WellInfo::GaugeRange, &WellInfo::WellStatus},
                          {&WellInfo::TestDate, &WellInfo::MinimumID},
                          {&WellInfo::RKB, &WellInfo::MaximumID}},
                         LineWidth / 4);
    return lines << ItemLines(well) << "";
}

QStringList GradientText(const GradientState& state, const platform::Locale& locale) {
    return GradientSection(state, locale).Lines();
}

}  // namespace graph
