#pragma once

#include "graph/plot/Plot.h"
#include "platform/canvas/Canvas.h"

namespace graph {

/// The units of an axis, or the name of one of its curves.
struct LegendRow {
    QString Text;
    QColor Color;
    /// 0 in the row of an axis.
    int Curve = 0;
};

/// Each axis, followed by those of its curves that have a name.
std::vector<LegendRow> LegendRows(const Plot& plot, const CurveStore& store);

/// The width of the widest row or of the heading, when units and names are followed by these texts.
int LegendWidth(const std::vector<LegendRow>& rows, const QFont& font, const QString& afterUnits,
                const QString& afterName);

/// "Legend", underlined, in the middle of a width.
void DrawLegendHeading(platform::Canvas& canvas, int left, int width, int top);

/// Writes in the bold form of the canvas's font.
void BoldTextOut(platform::Canvas& canvas, int x, int y, const QString& text);
int BoldTextWidth(const QFont& font, const QString& text);

}  // namespace graph
