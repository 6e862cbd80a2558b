#pragma once

#include <optional>

#include "graph/gradient/GradientState.h"
#include "graph/store/CurveStore.h"
#include "platform/text/Locale.h"

// The arithmetic of a gradient survey.
namespace graph {

/// The gradient of the active curve's group, from its gradient points between the arrows; nothing if there are fewer
/// than two. A stop whose primary sample is missing is left out; a missing secondary sample takes the nearest value of
/// its curve. The store's info points must be sorted.
std::optional<TGradientCurve> CalculateGradients(const CurveStore& store);

/// Derives what follows from the measured points: their gradients against TVD, the values at the perforations and
/// the graph's ranges. The overall gradients and a phase-change list stay as they are.
void Recalculate(GradientState& state);

/// Multiples of 10 that enclose the measured points and the perforations.
void ComputeGraphRanges(TGradientCurve& gradient, const GradientPoints& perforations);

/// Gives every measured point its TVD from the table, which ends at its first incomplete row. A depth outside the
/// table keeps its measured depth. False if the table is empty; throws, with nothing changed, if a cell is not a
/// number.
bool ApplyTvdTable(GradientState& state, const platform::Locale& locale);

/// The perforations among the items, with only their depths set; nothing if one of these is not a number.
std::optional<GradientPoints> PerforationsOf(const ItemTable& items, const platform::Locale& locale);

/// Takes the offset and the perforations from well information that has been accepted.
void ApplyWellInfo(GradientState& state, const platform::Locale& locale);

/// Proposes the mean gradients above and below a row of the table as those of gas and liquid.
void ProposeFluidGradients(GradientState& state, int row, const platform::Locale& locale);

/// Makes the phase-change list anew, with the interface between the point in this row of the table and the next one.
/// Below the last point, or the interface itself, there is none. False, with nothing done, below three measured points.
bool InsertPhaseChange(GradientState& state, int row, const platform::Locale& locale);

/// Whether a cell of the table shows a measured depth or value.
bool IsEditable(const GradientState& state, int column, int row);
/// Changes such a cell, and drops the phase-change list.
void EditPoint(GradientState& state, int column, int row, double value);

/// The TVD of the last measured point; empty if there is none.
QString GetLastTVDText(const GradientState& state, const platform::Locale& locale);

/// The message for a TVD table with a cell that is not a number.
QString InvalidTvdTableText();

}  // namespace graph
