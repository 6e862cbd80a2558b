#include "graph/plot/Dashes.h"

#include <QLineF>

namespace graph {
namespace {

/// Dash and gap in turn.
std::vector<double> PatternOf(Qt::PenStyle style, int width, int pixel) {
    std::vector<double> pattern = style == Qt::DashLine      ? std::vector<double>{12, 5}
                                  : style == Qt::DotLine     ? std::vector<double>{1, 3}
                                  : style == Qt::DashDotLine ? std::vector<double>{10, 4, 1, 4}
                                                             : std::vector<double>{10, 3, 1, 3, 1, 3};
    // The pen's caps reach into each gap from both sides.
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = pattern[i] * pixel + (i % 2 == 1 ? width : 0);
    return pattern;
}

/// Vertices between which the line only rises or only falls.
struct Swing {
    size_t End = 0;
    int Width = 0;
    int Height = 0;
};

std::vector<Swing> SwingsOf(const Polyline& line) {
    std::vector<Swing> swings;
    int direction = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const QPoint step = line[i] - line[i - 1];
        const int turn = (step.y() > 0) - (step.y() < 0);
        if (swings.empty() || turn * direction < 0) swings.emplace_back();
        if (turn != 0) direction = turn;
        Swing& swing = swings.back();
        swing = {i, swing.Width + std::abs(step.x()), swing.Height + std::abs(step.y())};
    }
    return swings;
}

/// Jitter is narrow, and no taller than what goes on around it. A step or a spike is, and must not fall into a gap.
bool IsJitter(const std::vector<Swing>& swings, int index, int pixel) {
    constexpr int Reach = 8;
    const auto narrow = [&](int i) { return swings[i].Width <= 2 * pixel; };
    int around = 0;
    for (int i = std::max(index - Reach, 0); i <= index + Reach && i < std::ssize(swings); ++i) {
        if (std::abs(i - index) > 1 && narrow(i)) around = std::max(around, swings[i].Height);
    }
    return narrow(index) && swings[index].Height <= 2 * around;
}

class Cutter {
public:
    explicit Cutter(std::vector<double> lengths) : pattern(std::move(lengths)), left(pattern[0]) {}

    /// The segment uses up `length` of the pattern.
    void Cut(const QLineF& segment, double length) {
        double done = 0;
        while (length - done > left) {
            Draw(segment.pointAt(done / length), segment.pointAt((done + left) / length));
            done += left;
            element = (element + 1) % pattern.size();
            left = pattern[element];
            inDash = false;
        }
        Draw(segment.pointAt(done > 0 ? done / length : 0), segment.p2());
        left -= length - done;
    }

    std::vector<Polyline> Dashes;

private:
    void Draw(QPointF from, QPointF to) {
        if (element % 2 == 1) return;
        if (!inDash) Dashes.push_back({from.toPoint()});
        inDash = true;
        Dashes.back().push_back(to.toPoint());
    }

    std::vector<double> pattern;
    size_t element = 0;
    /// Of the current dash or gap.
    double left;
    bool inDash = false;
};

}  // namespace

std::vector<Polyline> Dashed(const Polyline& line, Qt::PenStyle style, int width, int pixel) {
    if (style == Qt::SolidLine) return {line};
    Cutter cutter(PatternOf(style, width, pixel));
    const std::vector<Swing> swings = SwingsOf(line);
    size_t vertex = 0;
    for (int index = 0; index < std::ssize(swings); ++index) {
        const bool jitter = IsJitter(swings, index, pixel);
        for (; vertex < swings[index].End; ++vertex) {
            const QLineF segment(line[vertex], line[vertex + 1]);
            cutter.Cut(segment, jitter ? std::abs(segment.dx()) : segment.length());
        }
    }
    return std::move(cutter.Dashes);
}

}  // namespace graph
