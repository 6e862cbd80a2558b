#pragma once

#include <vector>

#include "graph/report/ReportOptions.h"
#include "graph/store/CurveStore.h"
#include "graph/store/Preferences.h"
#include "platform/canvas/Paper.h"
#include "platform/canvas/Picture.h"

namespace graph {

struct GradientState;

/// All that a report is made from.
struct ReportSource {
    const CurveStore& Store;
    const ReportOptions& Options;
    /// The gradient window's well information, depth unit and decimals. The gradients that are printed are
    /// those stored in the groups.
    const GradientState& Gradient;
    const Preferences& Prefs;
    const platform::Locale& Locale;
    /// The main window's plot boxes, in pixels, to which the places of info labels refer.
    QSize FullPlotSize{800, 400};
    QSize ZoomPlotSize{1000, 200};
};

/// The pages of the report, at least one, each of the paper's size.
std::vector<platform::Picture> ComposeReport(const ReportSource& source, const platform::Paper& paper);

}  // namespace graph
