#include <gmock/gmock.h>
#include <random>

#include "graph/plot/Dashes.h"
#include "graph/plot/Tracer.h"

namespace graph {
namespace {

using testing::ElementsAre;

TCurve CurveOf(const std::vector<double>& values, double hoursPerSample = 1) {
    TCurve curve;
    for (const double value : values) curve.Points.append({value, curve.Count() * hoursPerSample});
    return curve;
}

/// Noise with spikes, runs of missing samples and a pause in the recording.
TCurve RoughCurve() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-3, 3);
    TCurve curve;
    for (int i = 0; i < 20'000; ++i) {
        const double value = 50 + 30 * std::sin(i / 2000.0) + noise(random) * (i % 997 == 0 ? 12 : 1);
        curve.Points.append({i % 3000 > 2900 ? NoValue : value, i * 0.004 + (i > 9000 ? 20 : 0)});
    }
    return curve;
}

/// The rules followed sample by sample, with no vertex left out.
Polyline EveryVertex(const TCurve& curve, const PlotMap& map, const TraceRules& rules) {
    const QList<TCurvePoint>& points = curve.Points;
    Polyline line;
    const auto exactly = [&](int s) {
        if (curve.HasSample(s) && points[s].HasValue()) line.push_back(map.At(points[s]));
    };
    if (rules.AllPoints) {
        for (int s = 0; s < curve.Count(); ++s) {
            const bool beforeRange = curve.HasSample(s + 1) && points[s + 1].Time < map.Time.Min;
            if (!beforeRange && (s == 0 || points[s - 1].Time <= map.Time.Max)) exactly(s);
        }
        return line;
    }
    const double step = (map.Time.Max - map.Time.Min) / map.Box.width();
    int s = 0;
    for (int x = 0; x < map.Box.width(); ++x) {
        const double start = map.Time.Min + x * step;
        const auto inColumn = [&] { line.emplace_back(x, map.At(points[s]).y()); };
        while (points[s].Time < start) {
            ++s;
            if (!rules.Jitter || line.empty() || !points[s].HasValue() || !points[s + 1].HasValue()) continue;
            if (std::abs(points[s].Value - points[s + 1].Value) <= *rules.Jitter) continue;
            if (rules.WholeCurve) exactly(s);
            if (!rules.WholeCurve && points[s].Time < start) inColumn();
        }
        if (!points[s].HasValue() || points[s].Time > start + step) continue;
        if (line.empty() && !rules.WholeCurve) exactly(s - 1);
        inColumn();
    }
    exactly(rules.WholeCurve ? curve.Count() - 1 : s);
    return line;
}

std::vector<Polyline> OneByOne(const Polyline& line) {
    std::vector<Polyline> segments;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i - 1] != line[i]) segments.push_back({line[i - 1], line[i]});
    }
    return segments;
}

QImage PictureOf(const std::vector<Polyline>& lines, QSize size, int width) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::Canvas canvas(painter);
    canvas.SetPen(Qt::blue, width);
    for (const Polyline& line : lines) canvas.Polyline(line);
    return image;
}

TEST(Tracer, CollapsedColumnsGiveThePictureOfEveryVertex) {
    const TCurve curve = RoughCurve();
    for (const bool whole : {true, false}) {
        const PlotMap map{{0, 0, 310, 200}, whole ? Limits{0, curve.LastTime()} : Limits{20.0013, 70.3}, {0, 100}};
        for (const TraceRules rules : {TraceRules{false, {}, whole}, {false, 1.0, whole}, {true, {}, whole}}) {
            const std::vector<Polyline> lines = TraceCurve(curve, map, rules).Lines;
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_LE(lines[0].size(), 4U * 312);
            const std::vector<Polyline> every = OneByOne(EveryVertex(curve, map, rules));
            for (const int width : {1, 2, 10}) {
                EXPECT_TRUE(PictureOf(lines, map.Box.size(), width) == PictureOf(every, map.Box.size(), width))
                    << "whole " << whole << ", all points " << rules.AllPoints << ", spikes "
                    << rules.Jitter.has_value() << ", width " << width;
            }
        }
    }
}

TEST(Tracer, BridgesMissingSamplesAndMarksSparseOnes) {
    const Trace trace =
        TraceCurve(CurveOf({10, 20, NoValue, NoValue, 80, 40, 0}), {{5, 5, 100, 100}, {0.5, 4.5}, {0, 100}}, {});
    EXPECT_THAT(trace.Lines, ElementsAre(ElementsAre(QPoint(-7, 95), QPoint(17, 85), QPoint(92, 25), QPoint(117, 65))));
    EXPECT_THAT(trace.SparseSamples, ElementsAre(QPoint(17, 85), QPoint(92, 25)));

    const PlotMap map{{0, 0, 100, 100}, {0, 100}, {0, 100}};
    EXPECT_FALSE(TraceCurve(CurveOf(std::vector(39, 1.0)), map, {}).SparseSamples.empty());
    EXPECT_TRUE(TraceCurve(CurveOf(std::vector(40, 1.0)), map, {}).SparseSamples.empty());
    EXPECT_TRUE(TraceCurve(CurveOf({NoValue, NoValue}), map, {}).Lines.empty());
    EXPECT_THAT(TraceCurve(CurveOf({50}), map, {}).Lines, ElementsAre(ElementsAre(QPoint(0, 50), QPoint(0, 50))));
}

TEST(Tracer, KeepsTheSlopeOfALineWhoseEndsAreFarAway) {
    const Limits sliver{0.5, 0.5 + 1e-8};
    const Trace trace = TraceCurve(CurveOf({0, 1}), {{0, 0, 100, 100}, sliver, sliver}, {});
    ASSERT_EQ(trace.Lines.size(), 1U);
    for (const QPoint vertex : trace.Lines[0]) {
        EXPECT_NEAR(vertex.x() + vertex.y(), 100, 2);
        EXPECT_LT(vertex.manhattanLength(), 10'000);
    }
}

TEST(Dashes, ShowOnANoisyStretchAndKeepItsSpike) {
    std::vector<double> values;
    for (int i = 0; i < 10'000; ++i) values.push_back(i % 2 == 0 ? 10 : 20);
    for (int spike = 5000; spike < 5200; spike += 10) {
        std::vector<double> spiked = values;
        spiked[spike + 5] = 90;
        const PlotMap map{{0, 0, 1000, 1000}, {0, 10'000}, {0, 100}};
        const Polyline line = TraceCurve(CurveOf(spiked), map, {.Jitter = 5}).Lines.at(0);
        const QImage image = PictureOf(Dashed(line, Qt::DashLine, 2, 6), map.Box.size(), 2);
        const auto inkInRow = [&](int y) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) != Qt::white;
            return count;
        };
        EXPECT_NEAR(inkInRow(850), 710, 60);
        EXPECT_GT(inkInRow(110) + inkInRow(130) + inkInRow(150), 0);
    }
}

}  // namespace
}  // namespace graph
