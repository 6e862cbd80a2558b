#pragma once

#include "graph/store/CurveStore.h"

// The ".tool" file: what the report says of the tool of one group of curves.
// A group that does not exist, or a missing file, makes all of these do nothing. They throw Error.
namespace graph {

void WriteToolInfo(const QString& path, const CurveStore& store, int groupIndex);
/// The group's curves take its serial number and calibration date too.
void ReadToolInfo(const QString& path, CurveStore& store, int groupIndex);

/// Applies a "toolinfo.tool" that waits in the folder to the group of the active curve, and deletes it.
void TakeOverToolInfo(const QString& folder, CurveStore& store);

}  // namespace graph
