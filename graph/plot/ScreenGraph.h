#pragma once

#include "graph/plot/Axes.h"
#include "graph/plot/Legend.h"

namespace graph {

/// The full or the zoom graph of the main window, laid out for the store as it is now. Make one for each use.
class ScreenGraph {
public:
    ScreenGraph(const PlotSource& source, GraphKind kind, QSize size);

    static QFont Font();
    const QRect& PlotRect() const { return plot.Box; }
    /// Where a curve's name stands in the legend; empty if it is not there.
    QRect LabelRect(int curve) const;

    /// Background, grid, frame, labels and legend.
    void DrawFrame(platform::Canvas& canvas) const;
    /// The only step that reads all samples.
    void DrawCurves(platform::Canvas& canvas) const;
    /// Arrows and info points. `withZoomRect` lets the full graph show which part is zoomed.
    void DrawMarks(platform::Canvas& canvas, bool withZoomRect) const;

private:
    bool IsFull() const { return kind == GraphKind::Full; }
    bool ShowsCurves() const;
    ValueLabelStyle ValueStyle() const;
    int SideWidth(bool onLeft) const;
    QRect LegendRowRect(int row) const;
    void DrawTimeAxis(platform::Canvas& canvas) const;
    void DrawLegend(platform::Canvas& canvas) const;

    PlotSource source;
    GraphKind kind;
    QSize size;
    QFontMetrics metrics;
    Plot plot;
    std::vector<LegendRow> legend;
    int legendWidth = 0;
};

}  // namespace graph
