#include <benchmark/benchmark.h>
#include <deque>
#include <malloc.h>
#include <random>

#include "bench/Targets.h"
#include "graph/tools/Calibrate.h"
#include "graph/tools/Combine.h"
#include "graph/tools/CurveEdits.h"
#include "graph/tools/DeletePoints.h"
#include "graph/tools/Filter.h"
#include "tests/support/Curves.h"

namespace graph {
namespace {

/// Two curves with 1,000 info points. Every second sample of the first is above 1000.
CurveStore EditedStore(int count) {
    std::mt19937 random(1);
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i) values[i] = 995 + i % 2 * 10 + std::uniform_real_distribution(-1.0, 1.0)(random);
    CurveStore store;
    support::AddGauge(store, {values, values}, 1.0 / 3600);
    for (int i = 0; i < 1000; ++i) support::AddInfoPoint(store, 1, i * (count / 1000));
    store.Curves[2].StartDate += 1;
    store.LeftArrowIndex = count / 10;
    store.RightArrowIndex = count / 2;
    return store;
}

using Edit = void (*)(CurveStore&);

void TimeEdit(benchmark::State& state, Edit edit) {
    // Both sizes go through the same amount of memory, so that the smaller is not favoured by the processor's cache.
    const auto count = static_cast<int>(state.range(0));
    const CurveStore original = EditedStore(count);
    std::vector<CurveStore> stores;
    for ([[maybe_unused]] auto _ : state) {
        if (stores.empty()) {
            state.PauseTiming();
            stores.resize(2'000'000 / count, original);
            for (CurveStore& store : stores) {
                for (TCurve& curve : store.Curves) curve.Points.detach();
            }
            state.ResumeTiming();
        }
        edit(stores.back());
        state.PauseTiming();
        stores.pop_back();
        // Otherwise only the smaller curve would find its memory ready, without a page fault, the next time round.
        malloc_trim(0);
        state.ResumeTiming();
    }
}

SampleRange Whole(const CurveStore& store) {
    return {0, store.Active().Count() - 1};
}

std::deque<bench::Target> RegisterEdits() {
    const std::pair<std::string, Edit> edits[] = {
        {"Delete", [](CurveStore& store) { DeletePoints(store, true, {}); }},
        {"Stretch", [](CurveStore& store) { StretchTime(store.Active(), 2); }},
        {"Gain", [](CurveStore& store) { MultiplyGain(store.Active(), Whole(store), 2); }},
        {"Smooth",
         [](CurveStore& store) { Smooth(store.Active(), SmoothableRange(Whole(store), store.Active().Count()), 5); }},
        {"FilterTime", [](CurveStore& store) { FilterPoints(store, {.Type = FilterByTime, .Rate = 10}, true, {}); }},
        {"FilterSamples", [](CurveStore& store) { FilterPoints(store, {.Rate = 10, .KeepJumps = false}, true, {}); }},
        {"FilterLog",
         [](CurveStore& store) { FilterPoints(store, {.Type = FilterLogarithmic, .KeepJumps = false}, true, {}); }},
        {"FilterRange",
         [](CurveStore& store) { FilterPoints(store, {.Type = FilterByRange, .Threshold = 1000}, true, {}); }},
        {"Difference",
         [](CurveStore& store) { benchmark::DoNotOptimize(DifferenceCurve(store.Curves[1], store.Curves[2])); }},
        {"Sync",
         [](CurveStore& store) {
             SyncCurves(store, std::array{1, 2});
         }},
        {"Calibrate",
         [](CurveStore& store) { CalibrateCurve(store.Active(), [](double value) { return value / 3; }); }},
    };
    std::deque<bench::Target> targets;
    for (const auto& [title, edit] : edits) {
        const std::string name = "Edit" + title;
        benchmark::RegisterBenchmark(name.c_str(), TimeEdit, edit)
            ->Arg(100'000)
            ->Arg(1'000'000)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
        targets.emplace_back("Edit " + title + ": ten times the samples", name + "/1000000", name + "/100000",
                             bench::AtMost, 15);
    }
    return targets;
}

const std::deque<bench::Target> targets = RegisterEdits();

}  // namespace
}  // namespace graph
