#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <malloc.h>
#include <random>

#include <QTemporaryDir>

#include "bench/Targets.h"
#include "graph/store/DataFileReader.h"
#include "graph/store/DataFileWriter.h"
#include "graph/store/TemplateImport.h"
#include "platform/text/TextFile.h"
#include "tests/support/Curves.h"
#include "tests/support/ScriptedPrompts.h"

namespace graph {
namespace {

constexpr int Rows = 1'000'000;
constexpr int HeaderLines = 4;

QString TempPath(const QString& name) {
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

CurveStore NoisyGauge(int64_t rows) {
    std::mt19937 random(static_cast<unsigned>(rows));
    std::normal_distribution<double> noise;
    std::vector<std::vector<double>> columns(2);
    for (int64_t row = 0; row < rows; ++row) {
        columns[0].push_back(15000 + 20 * noise(random));
        columns[1].push_back(80 + noise(random));
    }
    CurveStore store;
    support::AddGauge(store, columns, 1.0 / 3600);
    return store;
}

SaveOptions SpacedColumns(const QString& name) {
    return {TempPath(name), {1, 2}, 0, support::SampleStart, {.DecimalPlaces = 3, .Comma = false}};
}

/// About 40 bytes to a row.
QString DataFile(int64_t rows) {
    const SaveOptions options = SpacedColumns(QString::number(rows));
    if (!QFile::exists(options.Path)) WriteDataFile(NoisyGauge(rows), options, {});
    return options.Path;
}

CurveStore Opened(const QString& path) {
    CurveStore store;
    support::ScriptedPrompts prompts;
    ReadDataFile(store, path, ReadMode::Open, {}, prompts);
    return store;
}

void BareRead(benchmark::State& state) {
    const QString path = DataFile(Rows);
    while (state.KeepRunning()) {
        const QByteArray bytes = platform::ReadFile(path);
        double sum = 0;
        for (const char* next = bytes.begin() + bytes.indexOf("\n0.0"); next != bytes.end();) {
            double value = 0;
            next = *next <= ' ' ? next + 1 : std::from_chars(next, bytes.end(), value).ptr;
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void OpenFile(benchmark::State& state) {
    const QString path = DataFile(state.range(0));
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(Opened(path));
        // Or the smaller file alone would find its memory ready for use.
        malloc_trim(0);
    }
}

/// A figure of the process's status, in bytes.
double MemoryStatus(const QByteArray& key) {
    QFile file("/proc/self/status");
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return status.mid(status.indexOf(key) + key.size()).simplified().split(' ').first().toDouble() * 1024;
}

void OpenFileMemory(benchmark::State& state) {
    const QString path = DataFile(Rows);
    while (state.KeepRunning()) {
        malloc_trim(0);
        QFile peak("/proc/self/clear_refs");
        if (!peak.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || peak.write("5") != 1) {
            state.SkipWithError("The peak memory cannot be reset");
            break;
        }
        const double before = MemoryStatus("VmRSS:");
        const CurveStore store = Opened(path);
        state.counters["growth"] = (MemoryStatus("VmHWM:") - before) / (2.0 * Rows * sizeof(TCurvePoint));
    }
}

void OpenUsingTemplate(benchmark::State& state) {
    const QString path = DataFile(Rows);
    while (state.KeepRunning()) {
        malloc_trim(0);
        CurveStore store;
        support::ScriptedPrompts prompts;
        ImportWithTemplate(store, path, {.StartRow = HeaderLines + 1, .Columns = 2}, prompts);
    }
}

void BareWrite(benchmark::State& state) {
    const CurveStore store = NoisyGauge(Rows);
    while (state.KeepRunning()) {
        platform::SafeFile file(TempPath("bare"));
        std::array<char, 1 << 16> block{};
        char* next = block.begin();
        const auto put = [&](double value, int decimals, char after) {
            next = std::to_chars(next, block.end() - 1, value, std::chars_format::fixed, decimals).ptr;
            *next++ = after;
        };
        for (int row = 0; row < Rows; ++row) {
            put(store.Curves[1].Points[row].Time, 8, ' ');
            put(store.Curves[1].Points[row].Value, 3, ' ');
            put(store.Curves[2].Points[row].Value, 3, '\n');
            if (block.end() - next > 100 && row + 1 < Rows) continue;
            file.Write({block.begin(), next});
            next = block.begin();
        }
        file.Commit();
    }
}

void SaveData(benchmark::State& state) {
    const CurveStore store = NoisyGauge(Rows);
    while (state.KeepRunning()) WriteDataFile(store, SpacedColumns("saved"), {});
}

BENCHMARK(BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFile)->Arg(Rows / 10)->Arg(Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFileMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenUsingTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveData)->Unit(benchmark::kMillisecond);

const bench::Target Targets[] = {
    {"Open File, against a bare from_chars loop", "OpenFile/1000000", "BareRead", bench::AtMost, 1.25},
    {"Open File: peak memory, against the points' own", "OpenFileMemory:growth", bench::AtMost, 1.5},
    {"Open File: ten times the rows", "OpenFile/1000000", "OpenFile/100000", bench::AtMost, 12},
    {"Open Using Template, against Open File", "OpenUsingTemplate", "OpenFile/1000000", bench::AtMost, 1.5},
    {"Save Data, against a bare to_chars loop", "SaveData", "BareWrite", bench::AtMost, 2},
};

}  // namespace
}  // namespace graph
