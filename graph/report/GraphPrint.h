#pragma once

#include <QStringList>

#include "graph/plot/PaperGraph.h"
#include "platform/canvas/Paper.h"
#include "platform/canvas/Picture.h"

namespace graph {

/// The choices of the Print Graph window.
struct GraphPrintOptions {
    GraphKind Kind = GraphKind::Full;
    /// Each page shows an equal part of the time range.
    int Pages = 1;
    bool InColor = false;
    bool ShowLegend = true;
    bool ShowTimeLabel = true;
    QStringList Header;
    QStringList Footer;
    /// The main window's full graph and its plot box, whose proportions the print follows.
    QSize FullGraphSize{900, 450};
    QRect FullPlotRect{40, 8, 800, 400};
    /// The graph in the preview, in pixels, and the part of the page that it stands for, in fractions.
    QSize PreviewSize{800, 500};
    QRectF Area{0.1, 0.05, 0.8, 0.9};
};

/// Gives the curves solid, dashed and dotted lines in turn, wider with every round.
void AssignGraphPrintPens(CurveStore& store, int lineWidth);

/// One of the main window's graphs by itself: in the preview, and on paper.
class GraphPrint {
public:
    GraphPrint(const PlotSource& source, GraphPrintOptions options);

    /// The first page's graph, in PreviewSize.
    void DrawPreview(platform::Canvas& canvas) const;
    void DrawPreviewLegend(platform::Canvas& canvas) const;
    /// The right margin that the legend needs in the preview.
    int PreviewLegendRoom() const;

    std::vector<platform::Picture> ComposePages(const platform::Paper& paper) const;

private:
    struct Medium;

    void DrawPage(platform::Canvas& canvas, const platform::Paper& paper, int pageIndex) const;
    void DrawGraph(platform::Canvas& canvas, const Medium& medium, int pageIndex, const QRect& area,
                   int labelRoom) const;
    void DrawLegend(platform::Canvas& canvas, const Medium& medium, QPoint topLeft) const;
    int LegendTextWidth(const QFont& font) const;
    int LegendSampleWidth(const QFont& font) const;
    CurvePens Pens(const Medium& medium) const;

    PlotSource source;
    GraphPrintOptions options;
    /// All pages together, without a box.
    Plot whole;
};

}  // namespace graph
