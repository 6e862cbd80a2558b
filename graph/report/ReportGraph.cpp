#include "graph/report/ReportGraph.h"

#include "graph/plot/Legend.h"
#include "graph/plot/PaperGraph.h"
#include "platform/canvas/Paper.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

constexpr int FrameWidth = 6;
constexpr int HeadingGap = 4;

QFont FontOf(const ReportGraphPage& page, int height, bool bold = false, bool underline = false) {
    const platform::Paper paper{.DotsPerInch = page.DotsPerInch};
    return platform::MakeFont(page.FontFace, paper.FromHundredthsMm(height), bold, underline);
}

int LineHeightOf(const ReportGraphPage& page) {
    return QFontMetrics(FontOf(page, ReportTextSmall, true)).height() + 2;
}

/// Heading, plot and legend, one below the other.
class ReportGraph {
public:
    ReportGraph(platform::Canvas& canvas, const PlotSource& source, const TPrintCurve& graph,
                const ReportGraphPage& page, const QRect& area)
        : canvas(canvas),
          source(source),
          graph(graph),
          page(page),
          area(area),
          font(FontOf(page, ReportTextSmall)),
          headingFont(FontOf(page, ReportTextTitle, true, true)),
          lineHeight(LineHeightOf(page)),
          plot(PlotOf(source.Store, graph)) {}

    void Draw() {
        canvas.SetFont(font);
        const int left = area.x() + SideWidth(true);
        const int top =
            area.y() + (graph.ShowHeading ? QFontMetrics(headingFont).height() : 0) + lineHeight + HeadingGap;
        plot.Box = {left, top, Right() - SideWidth(false) - left, LegendTop() - 3 * lineHeight - top};
        DrawPaperGraph(canvas, plot, area, source, Style());
        if (graph.ShowLegend && !plot.Curves.empty()) DrawLegend();
        if (graph.ShowHeading) DrawHeading();
    }

private:
    int Right() const { return area.x() + area.width(); }
    int Base() const { return area.y() + area.height(); }
    int LegendTop() const {
        return Base() - (graph.ShowLegend ? lineHeight * (1 + static_cast<int>(plot.Curves.size())) : 0);
    }

    CurvePens Pens() const {
        return {.InColor = page.InColor,
                .ColorWidth = 2 * source.Prefs.LineWidth,
                .Pixel = std::max(page.DotsPerInch / 96, 1)};
    }

    ValueLabelStyle ValueStyle() const {
        return {.Decimals = 3,
                .LineHeight = lineHeight,
                .Rise = lineHeight / 2,
                .Padded = true,
                .InColor = page.InColor,
                .RoomForEachCurve = true};
    }

    int SideWidth(bool onLeft) const {
        const double magnitude = GreatestOnSide(plot, onLeft, [this](int curve) {
            const Limits range = plot.Find(curve)->Range;
            return 10 * std::trunc(std::max(std::abs(range.Max), std::abs(range.Min)));
        });
        const int labels = canvas.TextWidth(platform::FormatNumber(magnitude, 9, 3, source.Locale));
        const int titles = plot.Curves.size() < 2 ? 0 : lineHeight * plot.CurveCount(onLeft);
        return std::max(labels + titles, ValueAxesWidth(QFontMetrics(font), plot, source.Locale, ValueStyle(), onLeft));
    }

    PaperStyle Style() const {
        const double mark = std::nearbyint(0.008 * std::min(plot.Box.width(), plot.Box.height()));
        return {
            .Pens = Pens(),
            .GridColor = QColor(0x88, 0x88, 0x88),
            .FrameWidth = FrameWidth,
            .SampleMarkRadius = std::max(platform::Trunc(mark), 5),
            .Values = ValueStyle(),
            .InfoLabels = {.OffsetBase = page.FullPlotSize,
                           .Pad = 3 * Pens().Pixel,
                           .DotRadius = 2 * page.Printable.width() / std::max(page.ZoomPlotSize.width(), MinGraphWidth),
                           .DotPenWidth = 4,
                           .FilledDot = true,
                           .LineWidth = 4,
                           .InColor = page.InColor,
                           .TextLikeFrame = true},
            .ShowsInfoPoint = [this](const TCurvePoint& sample, const PlotCurve& curve) {
                return graph.ShowInfoPoints && Within(sample.Time, plot.Time) && Within(sample.Value, curve.Range);
            }};
    }

    /// Three columns: an axis's units beside its first curve, the names, and without colour a piece of each line.
    void DrawLegend() {
        const CurvePens pens = Pens();
        const int sampleWidth = page.InColor ? 0 : canvas.TextWidth(QString(28, u' '));
        int nameWidth = 0;
        int unitsWidth = 0;
        for (const PlotAxis& axis : plot.Axes) {
            unitsWidth = std::max(unitsWidth, BoldTextWidth(font, axis.Units + "   : "));
            for (const int curve : axis.Curves) {
                nameWidth = std::max(nameWidth, BoldTextWidth(font, source.Store.Curves[curve].Name + "  "));
            }
        }
        const int namesLeft = Right() - sampleWidth - nameWidth;
        int top = LegendTop() + lineHeight;
        for (const PlotAxis& axis : plot.Axes) {
            const QString units = axis.Units + " : ";
            canvas.SetTextColor(pens.Ink(axis.Color));
            BoldTextOut(canvas, namesLeft - BoldTextWidth(font, units), top, units);
            for (const int curve : axis.Curves) {
                DrawLegendName(canvas, source.Store.Curves[curve], {namesLeft, top, nameWidth, lineHeight},
                               Right() - canvas.TextWidth("I"), pens);
                top += lineHeight;
            }
        }
        const int width = std::max(unitsWidth + nameWidth + sampleWidth, LegendWidth({}, font, {}, {}));
        DrawLegendHeading(canvas, Right() - width, width, LegendTop());
        canvas.SetPen(Qt::black, FrameWidth);
        canvas.Rectangle({QPoint(Right() - width, LegendTop()), QPoint(Right(), Base() + lineHeight / 2)});
    }

    void DrawHeading() {
        // A title that is longer than the page is wide is set smaller.
        QFont fitted = headingFont;
        if (const int width = QFontMetrics(fitted).horizontalAdvance(graph.Title); width > area.width()) {
            fitted.setPixelSize(std::max(platform::Trunc(1.0 * fitted.pixelSize() * area.width() / width), 1));
        }
        canvas.SetFont(fitted);
        canvas.SetTextColor(Qt::black);
        canvas.TextOut(area.x() + (area.width() - canvas.TextWidth(graph.Title)) / 2,
                       area.y() + lineHeight / 2 + HeadingGap, graph.Title);
        canvas.SetFont(font);
    }

    platform::Canvas& canvas;
    const PlotSource source;
    const TPrintCurve& graph;
    const ReportGraphPage& page;
    const QRect area;
    const QFont font;
    const QFont headingFont;
    const int lineHeight;
    Plot plot;
};

}  // namespace

void DrawReportGraph(platform::Canvas& canvas, const CurveStore& store, const TPrintCurve& graph,
                     const Preferences& prefs, const platform::Locale& locale, const ReportGraphPage& page) {
    const QRect area = page.Printable.adjusted(0, page.HeaderHeight, 0, -3 * LineHeightOf(page));
    ReportGraph(canvas, {store, prefs, locale}, graph, page, area).Draw();
}

void DrawReportGraphRotated(platform::Canvas& canvas, const CurveStore& store, const TPrintCurve& graph,
                            const Preferences& prefs, const platform::Locale& locale, const ReportGraphPage& page) {
    const int lineHeight = LineHeightOf(page);
    // The legend's frame ends half a line below its area, which here is toward the right margin. As much keeps it,
    // and the titles of the right axes, off the header's rule.
    const QRect band = page.Printable.adjusted(0, page.HeaderHeight + lineHeight / 2, -lineHeight / 2, -2 * lineHeight);
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.translate(band.x(), band.y() + band.height());
    painter.rotate(-90);
    ReportGraph(canvas, {store, prefs, locale}, graph, page, {{}, band.size().transposed()}).Draw();
    painter.restore();
}

}  // namespace graph
