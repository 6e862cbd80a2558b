#pragma once

#include <QFont>
#include <QRect>

#include "common/Records.h"
#include "platform/canvas/Canvas.h"
#include "platform/text/Locale.h"

namespace graph {

struct ReportChartOptions {
    /// The report's small regular font.
    QFont Font;
    bool PrintColor = false;
    bool MidPerfs = false;
    platform::Locale Locale;
};

/// Draws a group's stored gradient against depth. `area` is QRect(left, top, right - left, bottom - top); the legend
/// of the perforations takes one more line below it. Changes the canvas's pen, font and text colour.
void DrawReportGradientChart(platform::Canvas& canvas, const TGradientCurve& gradient, QRect area,
                             const ReportChartOptions& options);

}  // namespace graph
