#include <benchmark/benchmark.h>
#include <vector>

#include "bench/Targets.h"
#include "calibration/Coefficients.h"
#include "calibration/VornCal.h"
#include "simulator/Example.h"
#include "simulator/Sensor.h"

namespace {

using namespace calibration;

constexpr int FullJobPages = 4086;

template <typename Convert>
void ConvertFullJob(benchmark::State& state, Convert convert) {
    const std::vector<simulator::JobRecord> job = simulator::ExampleJob(simulator::RecordsInPages(FullJobPages));
    for ([[maybe_unused]] const auto pass : state) {
        for (const simulator::JobRecord& record : job) {
            benchmark::DoNotOptimize(convert(record.RawPressure, record.RawTemperature));
        }
    }
}

void ConvertWithVornCal(benchmark::State& state) {
    const TVornCal cal(ParseCalTable(simulator::SensorCalTable()));
    ConvertFullJob(state, [&](float pressure, float temperature) { return cal.Convert(pressure, temperature); });
}

void ConvertWithPolynomials(benchmark::State& state) {
    const CalTable table = ParseCalTable(simulator::SensorCalTable());
    const TCalCoefficients psi = FitCalCoefficients(table, &CalPoint::Pressure);
    const TCalCoefficients degC = FitCalCoefficients(table, &CalPoint::Temperature);
    ConvertFullJob(state, [&](float pressure, float temperature) {
        return CalValues{EvalCalCoefficients(psi, pressure, temperature),
                         EvalCalCoefficients(degC, pressure, temperature)};
    });
}

BENCHMARK(ConvertWithVornCal)->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertWithPolynomials)->Unit(benchmark::kMillisecond);

const bench::Target VornCalTarget("A full job through VornCal / through the two polynomials", "ConvertWithVornCal",
                                  "ConvertWithPolynomials", bench::AtMost, 2);

}  // namespace
