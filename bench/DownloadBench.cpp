#include <benchmark/benchmark.h>
#include <ctime>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench/Targets.h"
#include "simulator/Example.h"
#include "simulator/Simulator.h"
#include "tool/operations/Connect.h"
#include "tool/operations/Download.h"

namespace {

using namespace quova;

constexpr int FullJobPages = 4086;
/// A command and its reply for each page, at ten bits to the byte.
constexpr double CableSeconds = FullJobPages * (11 + 1030) * 10 / 115200.0;

struct ConnectedTool : User {
    ConnectedTool() {
        OpenPort(Work, 1);
        IdentifyTool(Work);
    }

    ToolSettings Settings() const override { return {}; }
    std::optional<QString> AskDataFile(const QString& name) override { return Folder.filePath(name); }
    double AskStartDateTime(double preset) override { return preset; }
    void ShowMessageText(const QString& text) override { qFatal("%s", qPrintable(text)); }
    void ShowStatus(const QString&) override {}
    void ShowProgress(double) override {}
    void HideProgressGauge() override {}
    void ShowDirectory(RecordingKind, const std::vector<TJobEntry>&) override {}

    QTemporaryDir Folder;
    simulator::Simulator Tool{Folder.path()};
    Session Work{*this, Folder.path(), {}, {}};
};

void DownloadFullJob(benchmark::State& state) {
    ConnectedTool connected;
    const int firstPage = connected.Work.Tool.FirstJobPage();
    const int records = simulator::RecordsInPages(FullJobPages);
    connected.Tool.Memory().Set(firstPage, EncodeJob(simulator::ExampleJob(records)));
    connected.Work.JobList = {{1, records, firstPage}};
    QElapsedTimer clock;
    clock.start();
    for ([[maybe_unused]] const auto pass : state) Download(connected.Work, RecordingKind::Job, 1);
    state.counters["share"] = {clock.nsecsElapsed() / 1e9 / CableSeconds, benchmark::Counter::kAvgIterations};
}

void WaitForSilentTool(benchmark::State& state) {
    ConnectedTool connected;
    connected.Tool.AddFault({.Times = simulator::Always, .LoseReply = true});
    const std::clock_t before = std::clock();
    QElapsedTimer clock;
    clock.start();
    for ([[maybe_unused]] const auto pass : state) connected.Work.Link.ReadPage(ConfigPage, 1);
    state.counters["load"] = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / (clock.nsecsElapsed() / 1e9);
}

BENCHMARK(DownloadFullJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WaitForSilentTool)->Unit(benchmark::kMillisecond)->UseRealTime();

const bench::Target DownloadTarget("A full job read, converted and written / its time on the cable",
                                   "DownloadFullJob:share", bench::AtMost, 0.01);
const bench::Target WaitTarget("Share of a core while waiting for a silent tool", "WaitForSilentTool:load",
                               bench::AtMost, 0.02);

}  // namespace
