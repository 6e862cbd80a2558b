#include "graph/plot/Tracer.h"

#include <limits>
#include <span>

#include <QLineF>

namespace graph {
namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

/// The part of a segment that lies in a rectangle.
std::optional<QLineF> Clipped(const QLineF& line, const QRectF& rect) {
    double enter = 0;
    double leave = 1;
    const auto narrow = [&](double start, double delta, double low, double high) {
        if (delta == 0) return start >= low && start <= high;
        enter = std::max(enter, ((delta > 0 ? low : high) - start) / delta);
        leave = std::min(leave, ((delta > 0 ? high : low) - start) / delta);
        return enter <= leave;
    };
    if (!narrow(line.x1(), line.dx(), rect.left(), rect.right())) return {};
    if (!narrow(line.y1(), line.dy(), rect.top(), rect.bottom())) return {};
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

/// Collects vertices. Those of one column cover the same pixels as their first, lowest, highest and last do.
class LineBuilder {
public:
    explicit LineBuilder(const PlotMap& map) : map(map), surroundings(map.Surroundings()) {}

    bool PenDown() const { return penDown; }

    void Add(double x, double value) {
        if (penDown && x == column) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            last = value;
            return;
        }
        EndColumn();
        penDown = true;
        column = x;
        first = lowest = highest = last = value;
    }

    void Add(const TCurvePoint& sample) {
        if (sample.HasValue()) Add(map.X(sample.Time), sample.Value);
    }

    std::vector<Polyline> Finish() {
        EndColumn();
        // A lone sample shows as a dot.
        if (lines.empty() && pen) Stroke(*pen, *pen);
        return std::move(lines);
    }

private:
    void EndColumn() {
        if (!penDown) return;
        const bool rising = first <= last;
        for (const double value : {first, rising ? lowest : highest, rising ? highest : lowest, last}) {
            const QPointF to(column, map.Y(value));
            if (pen && *pen != to) Stroke(*pen, to);
            pen = to;
        }
    }

    void Stroke(QPointF from, QPointF to) {
        const auto near = Clipped({from, to}, surroundings);
        if (!near) return;
        const QLine line = near->toLine();
        if (lines.empty() || lines.back().back() != line.p1()) lines.push_back({line.p1()});
        lines.back().push_back(line.p2());
    }

    const PlotMap map;
    const QRectF surroundings;
    std::vector<Polyline> lines;
    std::optional<QPointF> pen;
    bool penDown = false;
    double column = 0;
    double first = 0;
    double lowest = 0;
    double highest = 0;
    double last = 0;
};

class Tracer {
public:
    Tracer(const TCurve& curve, const PlotMap& map, const TraceRules& rules)
        : samples(curve.Points.constData(), curve.Points.size()),
          map(map),
          rules(rules),
          timePerColumn((map.Time.Max - map.Time.Min) / map.Box.width()),
          line(map) {
        while (first < samples.size() && samples[first].Time < map.Time.Min) ++first;
    }

    Trace Run() {
        const bool sparse = IsSparse();
        if (rules.AllPoints) {
            TraceAllPoints();
        } else {
            TraceColumns(sparse ? std::nullopt : rules.Jitter);
        }
        return {line.Finish(), sparse ? SamplesInRange() : std::vector<QPoint>()};
    }

private:
    double ColumnStart(int column) const { return map.Time.Min + column * timePerColumn; }

    bool IsSparse() const {
        const auto enough = static_cast<size_t>(0.4 * map.Box.width());
        const double lastColumn = ColumnStart(map.Box.width() - 1);
        size_t end = first;
        while (end - first < enough && end < samples.size() && samples[end].Time < lastColumn) ++end;
        return end - first < enough;
    }

    std::vector<QPoint> SamplesInRange() const {
        std::vector<QPoint> points;
        for (const TCurvePoint& sample : samples.subspan(first)) {
            if (sample.Time > map.Time.Max) break;
            if (!sample.HasValue()) continue;
            if (const QPoint point = map.At(sample); points.empty() || points.back() != point) points.push_back(point);
        }
        return points;
    }

    void LeadIn(size_t index) {
        if (!rules.WholeCurve && !line.PenDown() && index > 0) line.Add(samples[index - 1]);
    }

    void TraceAllPoints() {
        LeadIn(first);
        size_t end = samples.size();
        if (!rules.WholeCurve) end = std::min(Advance(first, std::nextafter(map.Time.Max, Forever)) + 1, end);
        AddSamples(first, end, {}, [this](size_t index) { return samples[index].HasValue(); });
    }

    void TraceColumns(std::optional<double> jitter) {
        size_t index = first;
        for (int column = 0; column < map.Box.width(); ++column) {
            const double start = ColumnStart(column);
            const double x = map.Box.x() + column;
            index = jitter && line.PenDown() ? AdvanceOverSpikes(index, start, x, *jitter) : Advance(index, start);
            if (index == samples.size()) break;
            const TCurvePoint& sample = samples[index];
            const double end = start + timePerColumn;
            if (!sample.HasValue() || (rules.WholeCurve ? sample.Time > end : sample.Time >= end)) continue;
            LeadIn(index);
            line.Add(x, sample.Value);
        }
        if (rules.WholeCurve) {
            line.Add(samples.back());
        } else if (index < samples.size() && samples[index].HasValue()) {
            LeadIn(index);
            line.Add(samples[index]);
        }
    }

    /// The first sample from `index` on that is not before `time`.
    size_t Advance(size_t index, double time) const {
        while (index < samples.size() && samples[index].Time < time) ++index;
        return index;
    }

    /// The same, drawing the spikes among the samples that it passes.
    size_t AdvanceOverSpikes(size_t index, double time, double x, double jitter) {
        const size_t end = Advance(index, time);
        const auto isSpike = [this, jitter](size_t i) {
            return samples[i].HasValue() && samples[i + 1].HasValue() &&
                   std::abs(samples[i].Value - samples[i + 1].Value) > jitter;
        };
        AddSamples(index + 1, std::min(end, samples.size() - 1), rules.WholeCurve ? std::nullopt : std::optional(x),
                   isSpike);
        return end;
    }

    /// Adds the wanted samples of a stretch: all at `fixedX`, or else each at its own time. This is where the time
    /// goes, so the samples that follow one in its column are not mapped, and are passed over unless they are extremes.
    template <typename Wanted>
    void AddSamples(size_t index, size_t end, std::optional<double> fixedX, Wanted wanted) {
        while (index < end) {
            const TCurvePoint start = samples[index];
            if (!wanted(index++)) continue;
            const double x = fixedX ? *fixedX : map.X(start.Time);
            const Limits times{start.Time, fixedX ? Forever : ColumnEnd(x, start.Time)};
            Limits values{start.Value, start.Value};
            for (; index < end && Within(samples[index].Time, times); ++index) {
                const double value = samples[index].Value;
                if (Within(value, values) || !wanted(index)) continue;
                values = {std::min(values.Min, value), std::max(values.Max, value)};
            }
            size_t last = index - 1;
            while (!wanted(last)) --last;
            for (const double value : {start.Value, values.Min, values.Max, samples[last].Value}) line.Add(x, value);
        }
    }

    /// A time, as late as is safe, that is still in the column `x` of `time`.
    double ColumnEnd(double x, double time) const {
        const double end = map.Time.Min + (x - map.Box.x() + 0.999) * timePerColumn;
        return map.X(end) == x ? end : time;
    }

    const std::span<const TCurvePoint> samples;
    const PlotMap map;
    const TraceRules rules;
    const double timePerColumn;
    /// The first sample that is not before the time range.
    size_t first = 0;
    LineBuilder line;
};

}  // namespace

Trace TraceCurve(const TCurve& curve, const PlotMap& map, const TraceRules& rules) {
    const bool drawable = !map.Box.isEmpty() && map.Time.Max > map.Time.Min && map.Value.Max > map.Value.Min;
    return drawable && curve.Count() > 0 ? Tracer(curve, map, rules).Run() : Trace();
}

void DrawSampleMarks(platform::Canvas& canvas, const Trace& trace, int radius) {
    for (const QPoint sample : trace.SparseSamples) {
        canvas.Rectangle({sample.x() - radius, sample.y() - radius, 2 * radius, 2 * radius});
    }
}

}  // namespace graph
