#include <benchmark/benchmark.h>
#include <random>

#include "bench/Targets.h"
#include "graph/window/GraphPane.h"
#include "tests/support/Curves.h"

namespace graph {
namespace {

constexpr int Million = 1'000'000;

/// Both graphs of a 1600 x 1000 window, with two noisy curves.
class Graphs {
public:
    explicit Graphs(int samples) {
        std::mt19937 random(1);
        std::normal_distribution<double> noise;
        std::vector<std::vector<double>> columns(2);
        for (int i = 0; i < samples; ++i) {
            columns[0].push_back(3000 + 1500 * std::sin(6.0 * i / samples) + 30 * noise(random));
            columns[1].push_back(60 + 30.0 * i / samples + 0.4 * noise(random));
        }
        support::AddGauge(State.Store, columns, 100.0 / samples);
        Full.Attach(State, GraphKind::Full);
        Full.setGeometry(0, 0, 1600, 700);
        Zoom.Attach(State, GraphKind::Zoom);
        Zoom.setGeometry(0, 700, 1600, 300);
        Paint();
    }

    void Paint() { Window.render(&Screen); }

    QWidget Window;
    Workspace State{Window, {}};
    GraphPane Full{&Window};
    GraphPane Zoom{&Window};
    QImage Screen{1600, 1000, QImage::Format_RGB32};
};

void DrawEverySegment(benchmark::State& state) {
    Graphs graphs(Million);
    const CurveStore& store = graphs.State.Store;
    QPainter painter(&graphs.Screen);
    platform::Canvas canvas(painter);
    for (auto _ : state) {
        for (const GraphPane* pane : {&graphs.Full, &graphs.Zoom}) {
            Plot plot = PlotOf(store, GraphKind::Full);
            plot.Box = pane->PlotRect();
            for (const PlotCurve& curve : plot.Curves) {
                const PlotMap map = plot.MapOf(curve);
                const QList<TCurvePoint>& samples = store.Curves[curve.Index].Points;
                std::vector<QLine> segments;
                segments.reserve(Million);
                for (QPoint from = map.At(samples[0]); const TCurvePoint& sample : samples) {
                    from = segments.emplace_back(from, map.At(sample)).p2();
                }
                canvas.SetPen(Qt::blue, 2);
                painter.drawLines(segments.data(), Million);
            }
        }
    }
}
BENCHMARK(DrawEverySegment)->Unit(benchmark::kMillisecond);

void RepaintAtSpeed(benchmark::State& state) {
    Graphs graphs(Million);
    graphs.State.Prefs.DrawSpeed = static_cast<int>(state.range());
    for (auto _ : state) {
        graphs.State.Repaint(Change::View);
        graphs.Paint();
    }
}
BENCHMARK(RepaintAtSpeed)->DenseRange(DrawQuick, DrawAllPoints)->Unit(benchmark::kMillisecond);

void RepaintArrow(benchmark::State& state) {
    const auto samples = static_cast<int>(state.range());
    Graphs graphs(samples);
    int& arrow = graphs.State.Store.LeftArrowIndex;
    for (auto _ : state) {
        arrow = (arrow + samples / 100 + 1) % samples;
        graphs.State.Repaint(Change::Marks);
        graphs.Paint();
    }
}
BENCHMARK(RepaintArrow)->Arg(1000)->Arg(Million)->Unit(benchmark::kMillisecond);

void RepaintRubberBand(benchmark::State& state) {
    Graphs graphs(static_cast<int>(state.range()));
    int step = 0;
    for (auto _ : state) {
        graphs.Full.SetZoomBox({50, 50, 100 + ++step % 500, 200});
        graphs.Paint();
    }
}
BENCHMARK(RepaintRubberBand)->Arg(1000)->Arg(Million)->Unit(benchmark::kMillisecond);

const bench::Target targets[] = {
    {"Every segment / repaint, Quick", "DrawEverySegment", "RepaintAtSpeed/0", bench::AtLeast, 15},
    {"Every segment / repaint, Draw Spikes", "DrawEverySegment", "RepaintAtSpeed/1", bench::AtLeast, 15},
    {"Every segment / repaint, Draw ALL Points", "DrawEverySegment", "RepaintAtSpeed/2", bench::AtLeast, 15},
    {"Moving an arrow, 1,000,000 / 1,000 samples", "RepaintArrow/1000000", "RepaintArrow/1000", bench::AtMost, 2},
    {"Rubber band, 1,000,000 / 1,000 samples", "RepaintRubberBand/1000000", "RepaintRubberBand/1000", bench::AtMost, 2},
};

}  // namespace
}  // namespace graph
