#pragma once

#include <functional>

#include "graph/plot/Plot.h"
#include "graph/store/Preferences.h"
#include "platform/canvas/Canvas.h"

namespace graph {

/// What every graph is drawn from.
struct PlotSource {
    const CurveStore& Store;
    const Preferences& Prefs;
    const platform::Locale& Locale;
};

inline constexpr QColor GridLineColor(202, 202, 202);

/// The ten by ten cells, in the canvas's pen. The time lines run on below the box as ticks.
void DrawGrid(platform::Canvas& canvas, const Plot& plot, int tickLength);

struct TimeLabelStyle {
    /// Otherwise every second grid line is labelled. Labels that would touch are thinned out further.
    bool EveryLine = true;
    /// Of the elapsed time, or of the time of day.
    int Top = 0;
    int DateTop = 0;
    bool CutToHundredths = false;
};

/// Whether there is room for a date, or for an elapsed time, under every grid line.
bool DatesFitEveryLine(const platform::Canvas& canvas, const Plot& plot, const platform::Locale& locale);
bool NumbersFitEveryLine(const platform::Canvas& canvas, const Plot& plot);

void DrawTimeLabels(platform::Canvas& canvas, const Plot& plot, const PlotSource& source, const TimeLabelStyle& style);
/// "Elapsed Time (Hrs)"
QString ElapsedTimeTitle(const CurveStore& store);

struct ValueLabelStyle {
    int Decimals = 0;
    /// Between the labels, and between the titles, of the axes on one side.
    int LineHeight = 0;
    /// How far a label begins above its grid line. On the screen the titles are raised as well.
    int Rise = 0;
    int TitleRise = 0;
    /// A blank keeps the labels off a thick frame.
    bool Padded = false;
    bool InColor = true;
    /// With no time range to show, the labels merely count: 20, 18 ... 0.
    bool Counting = false;
    /// Ten divisions need a line of room for every curve on a side, not only for every axis.
    bool RoomForEachCurve = false;
};

/// The least room beside the box in which the titles and labels of one side's axes stay whole and apart.
int ValueAxesWidth(const QFontMetrics& metrics, const Plot& plot, const platform::Locale& locale,
                   const ValueLabelStyle& style, bool onLeft);
/// The titles stand inward from the edges `left` and `right`.
void DrawValueAxes(platform::Canvas& canvas, const Plot& plot, const platform::Locale& locale,
                   const ValueLabelStyle& style, int left, int right);

/// The greatest `measure` among the curves on one side's axes, and at least 0.
double GreatestOnSide(const Plot& plot, bool onLeft, const std::function<double(int curve)>& measure);

}  // namespace graph
