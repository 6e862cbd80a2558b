#pragma once

#include "graph/gradient/GradientState.h"
#include "graph/store/CurveStore.h"
#include "platform/text/Locale.h"

// How a gradient gets from the window into its group of curves, and back.
namespace graph {

/// The group that the gradient was calculated from or loaded into; null if that is gone.
TCorrespond* GroupOfGradient(CurveStore& store, const GradientState& state);

/// Stores the gradient in the form that the report prints, with the tool's texts and the test's results.
void StoreGradient(const GradientState& state, TCorrespond& group, const platform::Locale& locale);

/// Takes back a group's stored gradient, with its phase-change list, its offset and its perforations.
void RestoreGradient(GradientState& state, const TCorrespond& group, const platform::Locale& locale);

/// Puts the type, serial number and range of a group's gauge into the well information.
void TakeToolFields(WellInfo& well, const TCorrespond& group);

/// The KB that goes with a group's stored gradient: as typed in the window, unless the group has another one applied.
QString KBTextOf(const TCorrespond& group, const GradientState& state, const platform::Locale& locale);

/// Makes a gradient that was read from a file a group of its own, so that the report can list it. Its curves have no
/// samples; the primary one becomes the active curve.
void AddGradientGroup(CurveStore& store, GradientState& state);

}  // namespace graph
