#include "graph/plot/Axes.h"

#include <array>

#include "common/LabelResGraph.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

using platform::Canvas;
using platform::TextAngle;

constexpr int Cells = 10;
/// Between the box and the value labels.
constexpr int LabelGap = 3;

/// One text for each time line of the grid.
using LabelRow = std::array<QString, Cells + 1>;

int GridX(const Plot& plot, int line) {
    return line == Cells ? plot.Right() : plot.Box.x() + plot.Box.width() / Cells * line;
}

/// The outer labels stay within the box's width; the others are centred on their lines.
int LabelLeft(const Plot& plot, int line, int width) {
    return GridX(plot, line) - (line == 0 ? 0 : line == Cells ? width : width / 2);
}

bool StayApart(const Canvas& canvas, const Plot& plot, const LabelRow& row, int step) {
    for (int line = step; line <= Cells; line += step) {
        const int before = canvas.TextWidth(row[line - step]);
        const int end = LabelLeft(plot, line - step, before) + before + canvas.TextWidth(" ");
        if (end > LabelLeft(plot, line, canvas.TextWidth(row[line]))) return false;
    }
    return true;
}

double CutToHundredths(double value) {
    // 2.3 times 100 falls a hair short of 230.
    return std::trunc(value * 100 * (1 + 1e-12)) / 100;
}

QString ValueLabel(const PlotAxis& axis, int line, int divisions, const platform::Locale& locale,
                   const ValueLabelStyle& style) {
    const double value = (axis.Range.Max - axis.Range.Min) * (divisions - line) / divisions + axis.Range.Min;
    const QString text = style.Counting ? QString::number(2 * (divisions - line))
                                        : platform::FormatNumber(value, 9, style.Decimals, locale);
    return !style.Padded ? text : axis.OnLeft ? text + u' ' : u' ' + text;
}

/// The labels of a side's axes are interleaved, so each division needs a line for every one of them.
int Divisions(const Canvas& canvas, const Plot& plot, const ValueLabelStyle& style) {
    const int needed = canvas.TextHeight() * std::max(plot.AxisCount(true), plot.AxisCount(false));
    const int curves = plot.Curves.size() < 2 ? 0 : std::max(plot.CurveCount(true), plot.CurveCount(false));
    const int neededForTen = style.RoomForEachCurve ? canvas.TextHeight() * curves : needed;
    const int height = plot.Box.height();
    return 12 * neededForTen < height ? 10 : 4 * needed <= height ? 5 : 2 * needed <= height ? 2 : 1;
}

void DrawAxisTitle(Canvas& canvas, const PlotAxis& axis, int x, int middle) {
    const int width = canvas.TextWidth(axis.Units);
    const int top = std::max(middle - width / 2, 0);
    if (axis.OnLeft) {
        canvas.TextOut(x, top + width, axis.Units, TextAngle::Upwards);
    } else {
        canvas.TextOut(x, top, axis.Units, TextAngle::Downwards);
    }
}

}  // namespace

void DrawGrid(Canvas& canvas, const Plot& plot, int tickLength) {
    for (int line = 0; line < Cells; ++line) {
        const int y = plot.Box.y() + plot.Box.height() / Cells * line;
        canvas.Line({plot.Box.x(), y}, {plot.Right(), y});
    }
    for (int line = 0; line <= Cells; ++line) {
        const int x = GridX(plot, line);
        const int top = line == 0 || line == Cells ? plot.Bottom() : plot.Box.y();
        if (top < plot.Bottom() + tickLength) canvas.Line({x, top}, {x, plot.Bottom() + tickLength});
    }
}

bool DatesFitEveryLine(const Canvas& canvas, const Plot& plot, const platform::Locale& locale) {
    return 15 * canvas.TextWidth(platform::DateText(platform::Now(), locale)) < plot.Box.width();
}

bool NumbersFitEveryLine(const Canvas& canvas, const Plot& plot) {
    return 13 * canvas.TextWidth("0000.00") < plot.Box.width();
}

void DrawTimeLabels(Canvas& canvas, const Plot& plot, const PlotSource& source, const TimeLabelStyle& style) {
    LabelRow times;
    LabelRow dates;
    for (int line = 0; line <= Cells; ++line) {
        const double hours = (plot.Time.Max - plot.Time.Min) * line / Cells + plot.Time.Min;
        if (source.Prefs.RealTimeFormat) {
            times[line] = platform::TimeText(source.Store.TimeOrigin + hours / 24, source.Locale);
            dates[line] = platform::DateText(source.Store.TimeOrigin + hours / 24, source.Locale);
        } else {
            const double elapsed = hours * source.Store.ElapsedUnitFactor;
            times[line] = platform::FormatFixed(style.CutToHundredths ? CutToHundredths(elapsed) : elapsed, 12,
                                                source.Prefs.DecimalPlaces, source.Locale);
        }
    }
    int step = Cells;
    for (const int closer : {5, 2, style.EveryLine ? 1 : 2}) {
        if (StayApart(canvas, plot, times, closer) && StayApart(canvas, plot, dates, closer)) step = closer;
    }
    canvas.SetTextColor(Qt::black);
    for (int line = 0; line <= Cells; line += step) {
        canvas.TextOut(LabelLeft(plot, line, canvas.TextWidth(times[line])), style.Top, times[line]);
        canvas.TextOut(LabelLeft(plot, line, canvas.TextWidth(dates[line])), style.DateTop, dates[line]);
    }
}

QString ElapsedTimeTitle(const CurveStore& store) {
    if (store.ElapsedUnitFactor == 1) return LabelResGraph::tr("Elapsed Time (Hrs)");
    if (store.ElapsedUnitFactor == 60) return LabelResGraph::tr("Elapsed Time (Min)");
    return LabelResGraph::tr("Elapsed Time (Sec)");
}

int ValueAxesWidth(const QFontMetrics& metrics, const Plot& plot, const platform::Locale& locale,
                   const ValueLabelStyle& style, bool onLeft) {
    int widest = 0;
    for (const PlotAxis& axis : plot.Axes) {
        if (axis.OnLeft != onLeft) continue;
        for (const int line : {0, Cells}) {
            widest = std::max(widest, metrics.horizontalAdvance(ValueLabel(axis, line, Cells, locale, style)));
        }
    }
    return style.LineHeight * plot.AxisCount(onLeft) + widest + LabelGap;
}

void DrawValueAxes(Canvas& canvas, const Plot& plot, const platform::Locale& locale, const ValueLabelStyle& style,
                   int left, int right) {
    const int divisions = Divisions(canvas, plot, style);
    int leftAxes = 0;
    int rightAxes = 0;
    for (const PlotAxis& axis : plot.Axes) {
        const int shift = style.LineHeight * (axis.OnLeft ? leftAxes++ : rightAxes++);
        canvas.SetTextColor(style.InColor ? axis.Color : Qt::black);
        for (int line = 0; line <= divisions; ++line) {
            const QString text = ValueLabel(axis, line, divisions, locale, style);
            const int x = axis.OnLeft ? plot.Box.x() - LabelGap - canvas.TextWidth(text) : plot.Right() + LabelGap;
            canvas.TextOut(x, plot.Box.y() + plot.Box.height() / divisions * line + shift - style.Rise, text);
        }
        DrawAxisTitle(canvas, axis, axis.OnLeft ? left + shift : right - shift,
                      plot.Box.y() + plot.Box.height() / 2 - style.TitleRise);
    }
}

double GreatestOnSide(const Plot& plot, bool onLeft, const std::function<double(int)>& measure) {
    double greatest = 0;
    for (const PlotAxis& axis : plot.Axes) {
        if (axis.OnLeft != onLeft) continue;
        for (const int curve : axis.Curves) greatest = std::max(greatest, measure(curve));
    }
    return greatest;
}

}  // namespace graph
