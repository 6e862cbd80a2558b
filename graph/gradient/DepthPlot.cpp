#include "graph/gradient/DepthPlot.h"

#include <algorithm>

#include "common/LabelResGraph.h"
#include "platform/text/Numbers.h"

namespace graph {
namespace {

int Offset(double value, double min, double max, int length) {
    // A phase change can lie anywhere. This many plot lengths away, its coordinates still cannot overflow.
    constexpr double reach = 100;
    return max == min ? 0 : platform::Trunc(std::clamp((value - min) / (max - min), -reach, reach) * length);
}

}  // namespace

DepthPlot::DepthPlot(platform::Canvas& canvas, const TGradientCurve& gradient, const QRect& area,
                     const platform::Locale& locale)
    : canvas(canvas), gradient(gradient), area(area), locale(locale) {}

std::vector<ValueAxis> DepthPlot::Axes() const {
    std::vector<ValueAxis> axes = {{&TGradientPoint::Primary, gradient.MinPrimary, gradient.MaxPrimary,
                                    gradient.PrimaryName, gradient.PrimaryUnits, gradient.PrimaryColor, false}};
    if (gradient.HasSecondary) {
        axes.push_back({&TGradientPoint::Secondary, gradient.MinSecondary, gradient.MaxSecondary,
                        gradient.SecondaryName, gradient.SecondaryUnits, gradient.SecondaryColor, true});
    }
    return axes;
}

int DepthPlot::Y(double tvd) const {
    return area.top() + Offset(tvd, gradient.MinTVD, gradient.MaxTVD, area.height());
}

QPoint DepthPlot::Position(const ValueAxis& axis, const TGradientPoint& point) const {
    return {area.left() + Offset(point.*axis.Value, axis.Min, axis.Max, area.width()), Y(point.TVD)};
}

bool DepthPlot::IsTall() const {
    return 30 * canvas.TextHeight() < area.height();
}

bool DepthPlot::IsWideFor(double max) const {
    return 13 * canvas.TextWidth(ValueLabel(max, locale)) < area.width();
}

void DepthPlot::LineAcross(int y) const {
    canvas.Line({area.left(), y}, {area.right(), y});
}

void DepthPlot::LineDown(int tenth) const {
    const int x = area.left() + tenth * (area.width() / 10);
    canvas.Line({x, area.top()}, {x, area.bottom()});
}

void DepthPlot::DrawDepthLabels(int gap) const {
    canvas.SetTextColor(Qt::black);
    for (int i = 0; i <= 10; i += IsTall() ? 1 : 2) {
        const QString text = DepthLabelAt(gradient, i, locale);
        canvas.TextOut(area.left() - canvas.TextWidth(text) - gap,
                       area.top() + i * (area.height() / 10) - canvas.TextHeight() / 2, text);
    }
}

void DepthPlot::DrawDepthCaption(int x) const {
    const QString text = LabelResGraph::tr("Depth (TVD)");
    canvas.SetTextColor(Qt::black);
    canvas.TextOut(x, area.top() + (canvas.TextWidth(text) + area.height()) / 2, text, platform::TextAngle::Upwards);
}

int DepthPlot::DrawValueScale(const ValueAxis& axis, const AxisLines& lines, bool allLabels,
                              bool lastLabelInside) const {
    canvas.SetTextColor(axis.Color);
    for (int i = 0; i <= 10; i += allLabels ? 1 : 2) {
        const QString text = ValueLabel(axis.Min + i * (axis.Max - axis.Min) / 10, locale);
        const int width = canvas.TextWidth(text);
        int x = i == 0 ? 0 : i * (area.width() / 10) - width / 2;
        if (i == 10 && lastLabelInside) x = area.width() - width;
        canvas.TextOut(area.left() + x, lines.Labels, text);
    }
    const auto centred = [&](const QString& text) { return area.left() + (area.width() - canvas.TextWidth(text)) / 2; };
    canvas.TextOut(centred(axis.Name), lines.Name, axis.Name);
    canvas.TextOut(centred(axis.Units), lines.Units, axis.Units);
    return centred(axis.Name) + canvas.TextWidth(axis.Name);
}

int DepthPlot::DrawPerfLegend(int x, int y) const {
    const QString text = LabelResGraph::tr("Mid") + LabelResGraph::tr(" Perfs") + u':';
    canvas.SetTextColor(PerfColor);
    canvas.TextOut(x, y, text);
    return x + canvas.TextWidth(text);
}

QString ValueLabel(double value, const platform::Locale& locale) {
    return platform::FormatFixed(value, 12, 0, locale);
}

QString DepthLabel(double tvd, const platform::Locale& locale) {
    return platform::FormatNumber(tvd, 9, 0, locale);
}

QString DepthLabelAt(const TGradientCurve& gradient, int step, const platform::Locale& locale) {
    // Only a gradient that has never been filled counts its steps: one whose range ends at 0 lies above the reference.
    const bool unset = gradient.MinTVD == 0 && gradient.MaxTVD == 0;
    return DepthLabel(unset ? step : gradient.MinTVD + step * (gradient.MaxTVD - gradient.MinTVD) / 10, locale);
}

}  // namespace graph
