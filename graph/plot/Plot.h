#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <QRect>

#include "graph/store/CurveStore.h"

namespace graph {

enum class GraphKind { Full, Zoom };

/// Where times and values lie in a plot box.
struct PlotMap {
    QRect Box;
    Limits Time;
    Limits Value;

    /// Whole units, which may lie far outside the box but are always finite.
    double X(double time) const { return Box.x() + Steps(time, Time, Box.width()); }
    double Y(double value) const { return Box.y() + Box.height() - Steps(value, Value, Box.height()); }
    /// For marks: what is far outside the box is brought near enough for any painter.
    QPoint At(const TCurvePoint& sample) const;
    /// The box and so much around it that nothing drawn beyond can show.
    QRect Surroundings() const;

private:
    static double Steps(double position, Limits range, int length) {
        constexpr double Far = 1e12;
        const double steps = (position - range.Min) / (range.Max - range.Min) * length;
        return std::isnan(steps) ? 0 : static_cast<double>(static_cast<qint64>(std::clamp(steps, -Far, Far)));
    }
};

/// A value axis, as one graph shows it.
struct PlotAxis {
    QString Units;
    QColor Color;
    bool OnLeft = true;
    Limits Range;
    /// Never empty.
    std::vector<int> Curves;
};

struct PlotCurve {
    int Index = 0;
    Limits Range;
};

/// What one graph shows, and where. All of its curves are in the store, with samples and an axis.
struct Plot {
    QRect Box;
    Limits Time;
    std::vector<PlotAxis> Axes;
    /// In drawing order.
    std::vector<PlotCurve> Curves;

    PlotMap MapOf(const PlotCurve& curve) const { return {Box, Time, curve.Range}; }
    /// Null if the graph does not show that curve of the store.
    const PlotCurve* Find(int curve) const;
    int AxisCount(bool onLeft) const;
    int CurveCount(bool onLeft) const;
    /// The edges on which the end of the time range and the lowest value lie.
    int Right() const { return Box.x() + Box.width(); }
    int Bottom() const { return Box.y() + Box.height(); }
};

/// Every plotted curve over the full or the zoomed ranges. The box is left to the caller.
Plot PlotOf(const CurveStore& store, GraphKind kind);
/// The curves and ranges of a report graph. An empty range is widened.
Plot PlotOf(const CurveStore& store, const TPrintCurve& graph);

inline bool Within(double position, Limits range) {
    return position >= range.Min && position <= range.Max;
}

/// Rounds a length down so that the grid's ten cells divide it evenly. Never negative.
inline int WholeCells(int length) {
    return std::max(length, 0) / 10 * 10;
}

}  // namespace graph
