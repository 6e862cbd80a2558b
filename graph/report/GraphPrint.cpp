#include "graph/report/GraphPrint.h"

#include <array>

#include "graph/plot/Legend.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

using platform::Canvas;
using platform::Paper;
using platform::Trunc;

constexpr int ScreenDotsPerInch = 96;
/// Of the preview's height, this much is not the plot box's.
constexpr int PreviewLabelRoom = 50;
constexpr int LabelPoints = 8;
constexpr int HeaderPoints = 10;

QFont FontOf(int points, int dotsPerInch) {
    return platform::MakeFont("Arial", qRound(points * dotsPerInch / 72.0));
}

/// `length` in the proportion of `part` to `total`.
int Share(int length, int part, int total) {
    return Trunc(1.0 * length * part / std::max(total, 1));
}

void DrawCentredLines(Canvas& canvas, const QStringList& lines, int pageWidth, int top) {
    canvas.SetTextColor(Qt::black);
    for (const QString& line : lines) {
        canvas.TextOut(std::max((pageWidth - canvas.TextWidth(line)) / 2, 0), top, line);
        top += canvas.TextHeight();
    }
}

}  // namespace

/// The screen or the paper.
struct GraphPrint::Medium {
    int DotsPerInch = ScreenDotsPerInch;
    bool IsPaper = false;

    QFont Font() const { return FontOf(LabelPoints, DotsPerInch); }
    int Pixel() const { return std::max(DotsPerInch / ScreenDotsPerInch, 1); }
};

void AssignGraphPrintPens(CurveStore& store, int lineWidth) {
    if (store.CurveCount() > 0 && !store.Curves[0].Name.isEmpty()) store.Curves[0].PenWidth = lineWidth;
    // A curve's pen follows from its place, so a curve without a name, which has no legend row, keeps its own.
    for (int place = 0; place + 1 < store.CurveCount(); ++place) {
        TCurve& curve = store.Curves[place + 1];
        if (curve.Name.isEmpty()) continue;
        curve.PenStyle = std::array{Qt::SolidLine, Qt::DashLine, Qt::DotLine}[place % 3];
        curve.PenWidth = lineWidth + place / 3 + (curve.PenStyle == Qt::DotLine ? 1 : 0);
    }
}

GraphPrint::GraphPrint(const PlotSource& source, GraphPrintOptions options)
    : source(source), options(std::move(options)), whole(PlotOf(source.Store, this->options.Kind)) {}

void GraphPrint::DrawPreview(Canvas& canvas) const {
    DrawGraph(canvas, {}, 0, {{}, options.PreviewSize}, PreviewLabelRoom);
}

void GraphPrint::DrawPreviewLegend(Canvas& canvas) const {
    DrawLegend(canvas, {}, {});
}

int GraphPrint::PreviewLegendRoom() const {
    const QFont font = Medium().Font();
    return LegendTextWidth(font) + 20 + (options.InColor ? 0 : QFontMetrics(font).horizontalAdvance(QString(16, u' ')));
}

std::vector<platform::Picture> GraphPrint::ComposePages(const Paper& paper) const {
    std::vector<platform::Picture> pages;
    pages.reserve(options.Pages);
    for (int index = 0; index < options.Pages; ++index) {
        pages.emplace_back(paper.Size, [&](QPainter& painter) {
            Canvas canvas(painter);
            DrawPage(canvas, paper, index);
        });
    }
    return pages;
}

void GraphPrint::DrawPage(Canvas& canvas, const Paper& paper, int pageIndex) const {
    const int width = paper.Size.width();
    const int height = paper.Size.height();
    const Medium medium{paper.DotsPerInch, true};
    const int labelHeight = QFontMetrics(medium.Font()).height();
    canvas.SetFont(FontOf(HeaderPoints, paper.DotsPerInch));
    const auto roomFor = [&](const QStringList& lines) {
        return lines.isEmpty() ? 0 : std::min(canvas.TextHeight() * static_cast<int>(lines.size() + 1), height / 3);
    };
    const int legendRoom = options.ShowLegend ? LegendTextWidth(medium.Font()) + LegendSampleWidth(medium.Font()) : 0;

    // The paper has other proportions than the window, so a margin grows where its contents need more.
    const int left = Trunc(width * options.Area.left());
    const int right = std::min(Trunc(width * options.Area.right()), width - legendRoom - labelHeight);
    const int top = std::max(Trunc(height * options.Area.top()), roomFor(options.Header));
    const int bottom = std::min(Trunc(height * options.Area.bottom()), height - roomFor(options.Footer));

    DrawCentredLines(canvas, options.Header, width, canvas.TextHeight());
    DrawCentredLines(canvas, options.Footer, width, bottom);
    DrawGraph(canvas, medium, pageIndex, {left, top, right - left, bottom - top},
              Share(height, PreviewLabelRoom, options.PreviewSize.height()));
    DrawLegend(canvas, medium, {right - labelHeight, top});
}

CurvePens GraphPrint::Pens(const Medium& medium) const {
    const int factor = medium.IsPaper ? 2 : 1;
    return {options.InColor, factor * source.Prefs.LineWidth, factor, medium.Pixel()};
}

void GraphPrint::DrawGraph(Canvas& canvas, const Medium& medium, int pageIndex, const QRect& area,
                           int labelRoom) const {
    canvas.SetFont(medium.Font());
    const int lineHeight = canvas.TextHeight();
    const ValueLabelStyle values{.Decimals = 2,
                                 .LineHeight = lineHeight,
                                 .Rise = lineHeight / 2,
                                 .Padded = true,
                                 .InColor = options.InColor,
                                 .Counting = source.Store.FullEnd == 0};
    const auto sideWidth = [&](bool onLeft) {
        const double greatest =
            GreatestOnSide(whole, onLeft, [this](int curve) { return source.Store.Curves[curve].ScaleMax; });
        const QString label = (medium.IsPaper ? "  " : " ") + platform::FormatNumber(greatest, 12, 2, source.Locale);
        const int titles = onLeft ? lineHeight * whole.AxisCount(true) + 3 : lineHeight * whole.CurveCount(false);
        return std::max(canvas.TextWidth(label) + titles,
                        ValueAxesWidth(QFontMetrics(canvas.Font()), whole, source.Locale, values, onLeft));
    };
    const int left = sideWidth(true);
    const int top =
        std::max(Share(area.height(), options.FullPlotRect.y(), options.FullGraphSize.height()), values.Rise);
    const int linesBelow = std::max({3, whole.AxisCount(true), whole.AxisCount(false)});

    Plot plot = whole;
    plot.Box = {area.x() + left, area.y() + top, WholeCells(area.width() - left - sideWidth(false)),
                WholeCells(area.height() - std::max(labelRoom, top + linesBelow * lineHeight))};
    const double pageSpan = (whole.Time.Max - whole.Time.Min) / options.Pages;
    plot.Time = {whole.Time.Min + pageSpan * pageIndex, whole.Time.Min + pageSpan * (pageIndex + 1)};

    const auto showsInfoPoint = [&](const TCurvePoint& sample, const PlotCurve& curve) {
        return sample.Time >= plot.Time.Min && sample.Time < plot.Time.Max &&
               sample.Value >= source.Store.ScaleOf(curve.Index)->FullMin && sample.Value < curve.Range.Max;
    };
    DrawPaperGraph(canvas, plot, area, source,
                   {.Pens = Pens(medium),
                    .GridColor = GridLineColor,
                    .FrameWidth = medium.IsPaper ? 6 : 2,
                    .DatesOnEveryLine = DatesFitEveryLine(canvas, plot, source.Locale),
                    .TimeTitle = options.ShowTimeLabel,
                    .Values = values,
                    .InfoLabels = {.OffsetBase = options.FullPlotRect.size(),
                                   .Pad = 2 * medium.Pixel(),
                                   .DotRadius = Share(2, area.width(), options.PreviewSize.width()),
                                   .DotPenWidth = 4,
                                   .LineWidth = medium.IsPaper ? 2 : 1,
                                   .InColor = options.InColor,
                                   .TextLikeFrame = true},
                    .ShowsInfoPoint = showsInfoPoint});
}

int GraphPrint::LegendTextWidth(const QFont& font) const {
    return LegendWidth(LegendRows(whole, source.Store), font, "   :", "  ");
}

int GraphPrint::LegendSampleWidth(const QFont& font) const {
    return options.InColor ? 0 : QFontMetrics(font).horizontalAdvance(QString(14, u' '));
}

void GraphPrint::DrawLegend(Canvas& canvas, const Medium& medium, QPoint topLeft) const {
    if (!options.ShowLegend || !source.Store.HasCurves()) return;
    canvas.SetFont(medium.Font());
    const CurvePens pens = Pens(medium);
    const int textWidth = LegendTextWidth(canvas.Font());
    const int right = topLeft.x() + textWidth + LegendSampleWidth(canvas.Font());
    const auto centred = [&](int width) { return topLeft.x() + (textWidth - width) / 2; };

    DrawLegendHeading(canvas, topLeft.x(), textWidth, topLeft.y());
    int top = topLeft.y() + canvas.TextHeight();
    for (const LegendRow& row : LegendRows(whole, source.Store)) {
        if (row.Curve == 0) {
            canvas.SetTextColor(pens.Ink(row.Color));
            BoldTextOut(canvas, centred(BoldTextWidth(canvas.Font(), row.Text + u':')), top, row.Text + u':');
        } else {
            const int left = centred(canvas.TextWidth(row.Text + "  "));
            DrawLegendName(canvas, source.Store.Curves[row.Curve],
                           {left, top, topLeft.x() + textWidth - left, canvas.TextHeight()}, right - 4 * pens.Pixel,
                           pens);
        }
        top += canvas.TextHeight();
    }
    canvas.SetPen(Qt::black);
    canvas.Rectangle({topLeft, QPoint(right - 1, top)});
}

}  // namespace graph
