#pragma once

#include <optional>

#include "graph/store/CurveStore.h"

namespace graph {

/// What the user confirms of a curve.
struct CurveOptions {
    QString SerialNumber;
    QString Name;
    /// The label of the curve's axis. One that no axis has makes a new axis.
    QString UnitsLabel;
    QColor Color;
    double StartDate = 0;
    int Side = 0;
    /// For all curves of the axis; they count only if the curve stays on it.
    std::optional<Limits> NewLimits = {};
};

/// The index of the axis with this label; -1 if there is none.
int FindScale(const CurveStore& store, const QString& unitsLabel);

// Both work on the active curve, which need have neither an axis nor samples.
CurveOptions CurrentCurveOptions(const CurveStore& store);
void ApplyCurveOptions(CurveStore& store, const CurveOptions& options);

/// Dark enough to be seen on white.
QColor RandomCurveColor();
/// Blue, red and green for the curves 1 to 3, then random.
QColor NewCurveColor(int curve);

}  // namespace graph
