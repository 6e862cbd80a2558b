#pragma once

#include "graph/report/PageFlow.h"

// The sections of the report. Each starts its own pages.
namespace graph {

void DrawCoverPage(PageFlow& flow);
void DrawInformationPage(PageFlow& flow);
void DrawToolPage(PageFlow& flow, const TCorrespond& tool);
void DrawCommentsPage(PageFlow& flow);
void DrawGradientPage(PageFlow& flow, const TCorrespond& group);
void DrawReportJobLog(PageFlow& flow, const TPrintCurve& graph);
void DrawPointListing(PageFlow& flow);

// For the footers; empty if there is no such group or curve.
QString FirstGroupSerial(const CurveStore& store);
QString FirstCurveSerial(const CurveStore& store, const TPrintCurve& graph);

}  // namespace graph
