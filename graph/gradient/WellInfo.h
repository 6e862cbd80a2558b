#pragma once

#include <span>

#include <QStringList>

#include "common/Records.h"

namespace graph {

/// What goes with a gradient on its well and its test. The lines of the three memos are separated by "\n".
struct WellInfo {
    QString Title = "title";
    QString CompanyID = "Company";
    QString Address = "Adress";
    QString CustName = "name";
    QString CustWell = "well";
    QString CustField = "field";
    QString CustCounty = "county/region";
    QString CustState = "prov/state";
    QString CustCountry = "country";
    QString Engineer = "engineer";
    QString GaugeType = "tool";
    QString SerialNum = "serial num";
    QString GaugeRange = "gauge range";
    QString TestDate = "date";
    /// The height of the rig's Kelly bushing, as typed.
    QString RKB = "0";
    QString WellAPI = "well api";
    QString WellType = "well type";
    QString TestType = "test type";
    QString WellStatus = "well status";
    QString MinimumID = "minimum id";
    QString MaximumID = "maximum id";
    /// Casing, perforations and the like, each from one depth to another.
    ItemTable Items;
    ItemTable Items2;
    bool ApplyRKB = false;
    bool IncludePerfs = false;

    bool operator==(const WellInfo&) const = default;
};

/// One of the one-line texts of WellInfo.
using WellText = QString WellInfo::*;

struct WellField {
    WellText Text;
    /// Its controls are "Edit" and "Label" followed by this.
    const char* Name;
    /// Untranslated.
    const char* Caption;
};

/// All one-line texts, in the order of the gradient file.
std::span<const WellField> WellFields();

/// The label of a text in the current language, such as "Name:".
QString CaptionOf(WellText text);

/// The lines of a memo; none if it is empty.
QStringList MemoLines(const QString& memo);

/// Neither empty nor a single blank.
bool IsFilled(const QString& cell);

/// Stands between the two depths of an item, in every language: files hold it.
inline constexpr char ItemRangeWord[] = "To";

}  // namespace graph
