#include <benchmark/benchmark.h>
#include <cmath>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>

#include "bench/Targets.h"
#include "graph/window/GraphPane.h"
#include "graph/window/MainWindow.h"
#include "tests/support/Curves.h"

namespace graph {
namespace {

constexpr int Million = 1'000'000;

/// The whole main window, on the screen, with two curves.
std::unique_ptr<TForm1> WindowWith(int samples) {
    QStandardPaths::setTestModeEnabled(true);
    auto window = std::make_unique<TForm1>(Startup{{}, {}, {}, {}});
    std::vector<double> values(samples);
    for (int i = 0; i < samples; ++i) values[i] = 3000 + 1500 * std::sin(6.0 * i / samples);
    support::AddGauge(window->State().Store, {values, values}, 100.0 / samples);
    window->State().RefreshGraphs();
    window->show();
    QApplication::processEvents();
    return window;
}

void Choose(const TForm1& window, const char* item) {
    window.findChild<QAction*>(item)->trigger();
    QApplication::processEvents();
}

void ClickInGraph(benchmark::State& state) {
    const auto window = WindowWith(static_cast<int>(state.range()));
    Choose(*window, "MenuItemDataWindow");
    Choose(*window, "MenuItemSelectAll");
    GraphPane& pane = *window->findChild<GraphPane*>("PanelFullGraph");
    int x = 0;
    for (auto _ : state) {
        x = (x + 37) % pane.PlotRect().width();
        const QPoint place = pane.PlotRect().topLeft() + QPoint(x, 20);
        QMouseEvent press(QEvent::MouseButtonPress, place, place, Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(&pane, &press);
        QApplication::processEvents();
    }
}
BENCHMARK(ClickInGraph)->Arg(1000)->Arg(Million)->Unit(benchmark::kMillisecond);

/// The band follows the mouse over curves that are already traced.
void DragRubberBand(benchmark::State& state) {
    const auto window = WindowWith(static_cast<int>(state.range()));
    GraphPane& pane = *window->findChild<GraphPane*>("PanelFullGraph");
    const QPoint anchor = pane.PlotRect().topLeft() + QPoint(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, anchor, anchor, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&pane, &press);
    int x = 0;
    for (auto _ : state) {
        x = (x + 37) % (pane.PlotRect().width() - 10);
        const QPoint place = anchor + QPoint(x + 5, pane.PlotRect().height() / 2);
        QMouseEvent move(QEvent::MouseMove, place, place, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&pane, &move);
        QApplication::processEvents();
    }
}
BENCHMARK(DragRubberBand)->Arg(1000)->Arg(Million)->Unit(benchmark::kMillisecond);

/// Each time in a new main window, so that nothing is left from an earlier opening.
void OpenDataTable(benchmark::State& state) {
    std::unique_ptr<TForm1> window;
    for (auto _ : state) {
        state.PauseTiming();
        window.reset();
        window = WindowWith(static_cast<int>(state.range()));
        state.ResumeTiming();
        Choose(*window, "MenuItemDataWindow");
    }
}
BENCHMARK(OpenDataTable)->Arg(1000)->Arg(Million)->Iterations(20)->Unit(benchmark::kMillisecond);

void ScrollDataTable(benchmark::State& state) {
    const auto window = WindowWith(static_cast<int>(state.range()));
    Choose(*window, "MenuItemDataWindow");
    Choose(*window, "MenuItemSelectAll");
    QScrollBar& bar = *window->findChild<QTableView*>("StringGridData")->verticalScrollBar();
    for (auto _ : state) {
        bar.setValue((bar.value() + bar.maximum() / 7) % bar.maximum());
        QApplication::processEvents();
    }
}
BENCHMARK(ScrollDataTable)->Arg(1000)->Arg(Million)->Unit(benchmark::kMillisecond);

bench::Target AtMostTwice(const std::string& title, const std::string& name) {
    return {title + ", 1,000,000 / 1,000 samples", name + "/1000000", name + "/1000", bench::AtMost, 2};
}

const bench::Target targets[] = {
    AtMostTwice("A click in a graph, with the data table open", "ClickInGraph"),
    AtMostTwice("Dragging a rubber band", "DragRubberBand"),
    AtMostTwice("Opening the data table", "OpenDataTable"),
    AtMostTwice("Scrolling the data table", "ScrollDataTable"),
};

}  // namespace
}  // namespace graph
