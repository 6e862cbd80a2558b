#pragma once

#include "graph/store/CurveStore.h"

// The report's graphs: the complete graph, one for each group with curves, then those that the user remembered.
namespace graph {

/// Brings the graphs up to date with the curves, keeping the user's options, and gives every curve its print pen.
void RefreshPrintCurves(CurveStore& store, int lineWidth);

/// Keeps the view of the zoom graph as a further graph.
void RememberCurve(CurveStore& store, const QString& title);

/// The graph at this place in the list of all graphs; null if there is none.
TPrintCurve* PrintCurveAt(CurveStore& store, int row);

}  // namespace graph
