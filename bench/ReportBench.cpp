#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/Targets.h"
#include "graph/gradient/GradientState.h"
#include "graph/report/Composition.h"
#include "graph/report/PrintCurves.h"
#include "platform/print/Pdf.h"
#include "tests/support/Curves.h"

namespace {

using namespace graph;

/// A day's build-up of pressure and temperature, with noise of a few percent of their ranges.
CurveStore NoisyGauge(int samples) {
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0, 0.02);
    std::vector<std::vector<double>> columns(2);
    for (int i = 0; i < samples; ++i) {
        const double rise = 1 - std::exp(-4.0 * i / samples);
        columns[0].push_back(1000 + 3000 * (rise + noise(random)));
        columns[1].push_back(20 + 70 * (rise + noise(random)));
    }
    CurveStore store;
    support::AddGauge(store, columns, 24.0 / samples);
    RefreshPrintCurves(store, Preferences().LineWidth);
    return store;
}

void SaveReport(benchmark::State& state) {
    const CurveStore store = NoisyGauge(static_cast<int>(state.range(0)));
    const QTemporaryDir folder;
    const QString path = folder.filePath("Report.pdf");
    for ([[maybe_unused]] const auto pass : state) {
        platform::WritePdf(path, "Report", ComposeReport({store, {}, {}, {}, {}}, {}));
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

BENCHMARK(SaveReport)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

const bench::Target TimeTarget("The report as PDF, time: 1,000,000 / 100,000 samples", "SaveReport/1000000",
                               "SaveReport/100000", bench::AtMost, 3);
const bench::Target SizeTarget("The report as PDF, file size: 1,000,000 / 100,000 samples", "SaveReport/1000000:bytes",
                               "SaveReport/100000:bytes", bench::AtMost, 2);

}  // namespace
