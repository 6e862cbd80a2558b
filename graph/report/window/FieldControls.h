#pragma once

#include "graph/report/ReportOptions.h"

class QWidget;

// Moves values between the records and the report form's controls, which are found by the names in the table of
// fields. Tools count from 0.
namespace graph {

/// Gives the check boxes their captions and the spin edits their ranges, and ties dependent boxes to their masters.
void PrepareControls(const QWidget& form);

void ShowOptions(const QWidget& form, const ReportOptions& options);
void StoreField(const QWidget& form, const ReportField& field, ReportOptions& options);

void ShowTool(const QWidget& form, int tool, const TCorrespond& group);
void StoreTool(const QWidget& form, int tool, TCorrespond& group);

}  // namespace graph
