#pragma once

#include <QRect>

#include "graph/store/CurveStore.h"
#include "graph/store/Preferences.h"
#include "platform/canvas/Canvas.h"

namespace graph {

/// What a report page gives to the graph on it. Lengths are in the page's units.
struct ReportGraphPage {
    /// The paper less its margins.
    QRect Printable;
    /// Kept free at the top of Printable.
    int HeaderHeight = 0;
    int DotsPerInch = 600;
    QString FontFace = "Arial";
    bool InColor = true;
    /// The main window's plot boxes, in pixels: the offsets of info labels and the size of their dots refer to them.
    QSize FullPlotSize{800, 400};
    QSize ZoomPlotSize{1000, 200};
};

/// Draws one graph of the report, leaving the header band and the footer's lines alone. Curves that are gone or have
/// no axis are left out, and an empty range is widened. The canvas's pen, font and text colour are changed.
void DrawReportGraph(platform::Canvas& canvas, const CurveStore& store, const TPrintCurve& graph,
                     const Preferences& prefs, const platform::Locale& locale, const ReportGraphPage& page);

/// The same, a quarter turn counter-clockwise: time runs up the page.
void DrawReportGraphRotated(platform::Canvas& canvas, const CurveStore& store, const TPrintCurve& graph,
                            const Preferences& prefs, const platform::Locale& locale, const ReportGraphPage& page);

}  // namespace graph
