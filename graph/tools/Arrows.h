#pragma once

#include "graph/store/CurveStore.h"

// The two range arrows: samples of the active curve, or plain times in the scope AllCurves.
namespace graph {

/// Finds samples by their time. It remembers whether the curve it searched last is in order, so that only the first
/// search of such a curve costs a pass over it.
class SampleSearch {
public:
    /// The first sample that holds a value and lies at or after the time; failing that, the last that holds one.
    int Find(const TCurve& curve, double time);

private:
    /// Shared with the curve, so any change gives the curve other storage and cannot go unnoticed.
    QList<TCurvePoint> known;
    bool inOrder = true;
};

/// The first sample from this one on that holds a value; failing that, the last that holds one, or 0.
int SkipGaps(const TCurve& curve, int sample);

/// -1 when the arrow is not set.
int ArrowIndex(const CurveStore& store, Arrow arrow);
/// The sample under the arrow placed last, or else under the other; -1 when neither is set.
int HighlightedSample(const CurveStore& store);

/// Puts an arrow on a sample of the active curve, but never beyond the other arrow, and highlights it.
/// False if the curve is not plotted.
bool PlaceArrow(CurveStore& store, Arrow arrow, int sample);
/// Where a Ctrl-click on this sample leads: repeated clicks walk through the samples that share its time.
int NextOfEqualTime(const CurveStore& store, Arrow arrow, int sample);
/// Where an arrow key leads: forward it jumps over gaps, backward it stops in front of them.
int Neighbour(const TCurve& curve, int sample, bool forward);

void SetArrowTime(CurveStore& store, Arrow arrow, double time);
/// Clears the kind of arrows that the new scope does not use.
void SetScope(CurveStore& store, SelectionScope scope);
/// The index arrows move over to the new curve at their times. A curve without samples gives the placeholder.
void SetActiveCurve(CurveStore& store, int curve, SampleSearch& search);

}  // namespace graph
