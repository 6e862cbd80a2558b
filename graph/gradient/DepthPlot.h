#pragma once

#include <vector>

#include <QRect>

#include "graph/gradient/GradientState.h"
#include "platform/canvas/Canvas.h"
#include "platform/text/Locale.h"

namespace graph {

inline constexpr QColor PerfColor(128, 0, 0);
inline constexpr QColor DepthGridColor(202, 202, 202);

/// One of a gradient's two curves. The primary one has its scale above the plot, the secondary one below.
struct ValueAxis {
    double TGradientPoint::*Value;
    double Min;
    double Max;
    QString Name;
    QString Units;
    QColor Color;
    bool Secondary;
};

/// Where the three lines of a value axis's texts begin.
struct AxisLines {
    int Labels;
    int Name;
    int Units;
};

/// Values against depth, which grows downwards: what the window's graph and the report's chart have in common.
class DepthPlot {
public:
    DepthPlot(platform::Canvas& canvas, const TGradientCurve& gradient, const QRect& area,
              const platform::Locale& locale);

    /// The primary axis, and the secondary one if there is one.
    std::vector<ValueAxis> Axes() const;
    int Y(double tvd) const;
    QPoint Position(const ValueAxis& axis, const TGradientPoint& point) const;

    /// Whether the plot is high enough for all eleven depth labels, and not just every second one.
    bool IsTall() const;
    /// Whether it is wide enough for all eleven labels of values up to this one.
    bool IsWideFor(double max) const;

    /// With the current pen.
    void LineAcross(int y) const;
    void LineDown(int tenth) const;

    /// They end `gap` to the left of the plot.
    void DrawDepthLabels(int gap) const;
    void DrawDepthCaption(int x) const;
    /// Labels, name and units in the axis's colour. Returns where the name ends.
    int DrawValueScale(const ValueAxis& axis, const AxisLines& lines, bool allLabels, bool lastLabelInside) const;
    /// Returns where the text ends.
    int DrawPerfLegend(int x, int y) const;

private:
    platform::Canvas& canvas;
    const TGradientCurve& gradient;
    const QRect area;
    const platform::Locale& locale;
};

/// A value of an axis, as its label shows it.
QString ValueLabel(double value, const platform::Locale& locale);
QString DepthLabel(double tvd, const platform::Locale& locale);
/// The label of one of the ten steps down the depth axis.
QString DepthLabelAt(const TGradientCurve& gradient, int step, const platform::Locale& locale);

}  // namespace graph
