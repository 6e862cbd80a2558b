#pragma once

#include <QPoint>
#include <QSize>

#include "graph/store/CurveStore.h"

namespace graph {

/// Two opposite corners of a rubber band, in the pixels of a plot box.
struct ZoomBox {
    QPoint From;
    QPoint To;
    QSize PlotSize;
};

enum class ZoomFrom { FullView, CurrentView };

/// Goes one level in, to the grid cells that the box touches. Does nothing at the last level, in a plot box too
/// small to have cells, and where the new view would be empty.
void ZoomToBox(CurveStore& store, const ZoomBox& box, ZoomFrom from, bool evenIntervals);
/// Zooms from the full view to the cells around a sample of the active curve.
void CentreZoom(CurveStore& store, int sample, QSize plotSize, bool evenIntervals);
void ZoomOut(CurveStore& store);

/// Where a sample of the active curve lies in a plot box that shows the full view.
QPoint FullViewPosition(const CurveStore& store, int sample, QSize plotSize);

}  // namespace graph
