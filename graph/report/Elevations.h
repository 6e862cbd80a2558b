#pragma once

#include <optional>

#include "platform/text/Locale.h"

namespace graph {

/// The height of the kelly bushing above the casing flange, from their elevations as typed. Nothing if either is
/// empty or holds more than digits, ".", "/" and the decimal separator; an empty text if either is still not a number.
std::optional<QString> ElevationDifference(const QString& kellyBushing, const QString& casingFlange,
                                           const platform::Locale& locale);

}  // namespace graph
