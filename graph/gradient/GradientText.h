#pragma once

#include <QStringList>

#include "graph/gradient/GradientState.h"
#include "platform/text/Locale.h"

// The two sections of the text file that the gradient window saves, in right-aligned columns.
namespace graph {

QStringList WellInfoText(const WellInfo& well);
QStringList GradientText(const GradientState& state, const platform::Locale& locale);

}  // namespace graph
