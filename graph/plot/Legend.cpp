#include "graph/plot/Legend.h"

#include "common/LabelResGraph.h"

namespace graph {
namespace {

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

void TextOutIn(platform::Canvas& canvas, const QFont& font, int x, int y, const QString& text) {
    const QFont regular = canvas.Font();
    canvas.SetFont(font);
    canvas.TextOut(x, y, text);
    canvas.SetFont(regular);
}

}  // namespace

std::vector<LegendRow> LegendRows(const Plot& plot, const CurveStore& store) {
    std::vector<LegendRow> rows;
    for (const PlotAxis& axis : plot.Axes) {
        rows.push_back({axis.Units, axis.Color, 0});
        for (const int index : axis.Curves) {
            const TCurve& curve = store.Curves[index];
            if (!curve.Name.isEmpty()) rows.push_back({curve.Name, curve.Color, index});
        }
    }
    return rows;
}

int LegendWidth(const std::vector<LegendRow>& rows, const QFont& font, const QString& afterUnits,
                const QString& afterName) {
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(LabelResGraph::tr("Legend") + "  ");
    for (const LegendRow& row : rows) {
        width = std::max(width, row.Curve == 0 ? BoldTextWidth(font, row.Text + afterUnits)
                                               : metrics.horizontalAdvance(row.Text + afterName));
    }
    return width;
}

void DrawLegendHeading(platform::Canvas& canvas, int left, int width, int top) {
    const QString heading = LabelResGraph::tr("Legend");
    QFont underlined = canvas.Font();
    underlined.setUnderline(true);
    canvas.SetTextColor(Qt::black);
    TextOutIn(canvas, underlined, left + (width - canvas.TextWidth(heading)) / 2, top, heading);
}

void BoldTextOut(platform::Canvas& canvas, int x, int y, const QString& text) {
    TextOutIn(canvas, Bold(canvas.Font()), x, y, text);
}

int BoldTextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(Bold(font)).horizontalAdvance(text);
}

}  // namespace graph
