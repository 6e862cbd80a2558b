#pragma once

#include <QSize>

#include "graph/store/CurveStore.h"

namespace graph {

// Both give an index into InfoPoints, or -1.
int FindInfoPoint(const CurveStore& store, int curve, int sample);
/// The one whose sample is nearest in time; of two equally near, the later.
int NearestInfoPoint(const CurveStore& store, double time);

/// An info point for a sample of the active curve, not yet in the store. Its label is its number and stands above
/// the sample if the full graph's plot box has room there; its depth is that of the point before it.
TInfoPoint NewInfoPoint(const CurveStore& store, int sample, QSize plotSize, int textHeight);
/// The time of day of a sample of the active curve, and the values of all curves of its group.
QString AutoInfoLabel(const CurveStore& store, int sample, const platform::Locale& locale);

// These three mark the data as modified.
/// Inserts it after all points of equal or earlier time.
void InsertInfoPoint(CurveStore& store, const TInfoPoint& point);
void ReplaceInfoPoint(CurveStore& store, int index, const TInfoPoint& point);
void RemoveInfoPoint(CurveStore& store, int index);

}  // namespace graph
