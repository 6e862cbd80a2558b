#pragma once

#include "graph/plot/Axes.h"
#include "graph/plot/InfoLabels.h"

namespace graph {

/// The lines of curves on paper: in their colours, or black in their pen styles and widths.
struct CurvePens {
    bool InColor = true;
    int ColorWidth = 1;
    /// Multiplies each curve's PenWidth.
    int BlackFactor = 1;
    /// The length of a screen pixel in the page's units; dashes and dots grow with it.
    int Pixel = 1;

    QColor Ink(const QColor& color) const { return InColor ? color : Qt::black; }
};

/// How the report's graphs and the printed graph differ.
struct PaperStyle {
    CurvePens Pens;
    QColor GridColor;
    int FrameWidth = 6;
    /// Of the squares on the samples of a sparse curve; 0 for none.
    int SampleMarkRadius = 0;
    bool DatesOnEveryLine = false;
    bool TimeTitle = true;
    ValueLabelStyle Values;
    InfoLabelStyle InfoLabels;
    InfoPointFilter ShowsInfoPoint;
};

/// Grid, curves, info points, labels and frame, in the canvas's font. The axes' titles stand at the sides of `area`.
void DrawPaperGraph(platform::Canvas& canvas, const Plot& plot, const QRect& area, const PlotSource& source,
                    const PaperStyle& style);

/// A curve's name in a legend. Without colour, a piece of its line follows, up to `sampleEnd`.
void DrawLegendName(platform::Canvas& canvas, const TCurve& curve, const QRect& box, int sampleEnd,
                    const CurvePens& pens);

}  // namespace graph
