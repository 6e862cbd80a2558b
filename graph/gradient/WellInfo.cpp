#include "graph/gradient/WellInfo.h"

#include <algorithm>

#include "common/LabelResGraph.h"

namespace graph {

std::span<const WellField> WellFields() {
    static constexpr WellField fields[] = {
        {&WellInfo::CustName, "CustName", QT_TRANSLATE_NOOP("LabelResGraph", "Name:")},
        {&WellInfo::CustWell, "CustWell", QT_TRANSLATE_NOOP("LabelResGraph", "Well:")},
        {&WellInfo::CustField, "CustField", QT_TRANSLATE_NOOP("LabelResGraph", "Field:")},
        {&WellInfo::Engineer, "Engineer", QT_TRANSLATE_NOOP("LabelResGraph", "Engineer:")},
        {&WellInfo::GaugeType, "GaugeType", QT_TRANSLATE_NOOP("LabelResGraph", "Tool Type:")},
        {&WellInfo::SerialNum, "SerialNum", QT_TRANSLATE_NOOP("LabelResGraph", "Serial Num:")},
        {&WellInfo::GaugeRange, "GaugeRange", QT_TRANSLATE_NOOP("LabelResGraph", "Gauge Range:")},
        {&WellInfo::TestDate, "TestDate", QT_TRANSLATE_NOOP("LabelResGraph", "Date:")},
        {&WellInfo::RKB, "RKB", QT_TRANSLATE_NOOP("LabelResGraph", "RKB")},
        {&WellInfo::CustCounty, "CustCounty", QT_TRANSLATE_NOOP("LabelResGraph", "County/Region:")},
        {&WellInfo::CustState, "CustState", QT_TRANSLATE_NOOP("LabelResGraph", "Prov/State:")},
        {&WellInfo::CustCountry, "CustCountry", QT_TRANSLATE_NOOP("LabelResGraph", "Country:")},
        {&WellInfo::WellAPI, "WellAPI", QT_TRANSLATE_NOOP("LabelResGraph", "Well API:")},
        {&WellInfo::WellType, "WellType", QT_TRANSLATE_NOOP("LabelResGraph", "Well Type:")},
        {&WellInfo::TestType, "TestType", QT_TRANSLATE_NOOP("LabelResGraph", "Test Type:")},
        {&WellInfo::WellStatus, "WellStatus", QT_TRANSLATE_NOOP("LabelResGraph", "Well Status:")},
        {&WellInfo::MinimumID, "MinimumID", QT_TRANSLATE_NOOP("LabelResGraph", "Minimum ID:")},
        {&WellInfo::MaximumID, "MaximumID", QT_TRANSLATE_NOOP("LabelResGraph", "Maximum ID:")},
    };
    return fields;
}

QString CaptionOf(WellText text) {
    const auto field = std::ranges::find(WellFields(), text, &WellField::Text);
    return field == WellFields().end() ? QString() : LabelResGraph::tr(field->Caption);
}

QStringList MemoLines(const QString& memo) {
    return memo.isEmpty() ? QStringList() : memo.split(u'\n');
}

bool IsFilled(const QString& cell) {
    return !cell.isEmpty() && cell != u' ';
}

}  // namespace graph
