#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

#include <QApplication>

#include "bench/Targets.h"
#include "platform/widgets/Look.h"

namespace bench {
namespace {

std::vector<const Target*>& Targets() {
    static std::vector<const Target*> targets;
    return targets;
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto& name = run.run_name;
            const std::string key = name.function_name + (name.args.empty() ? "" : "/" + name.args);
            KeepBest(key, run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters) KeepBest(key + ':' += counter, value);
        }
    }

    void PrintTargets() const {
        std::printf("\n%-78s %9s   %s\n", "Ratio", "measured", "target");
        for (const Target* target : Targets()) {
            if (!figures.contains(target->Numerator) || !figures.contains(target->Denominator)) continue;
            const double ratio = figures.at(target->Numerator) / figures.at(target->Denominator);
            const bool met = target->Kind == AtMost ? ratio <= target->Limit : ratio >= target->Limit;
            std::printf("%-78s %9.4g   %s %g%s\n", target->Title.c_str(), ratio,
                        target->Kind == AtMost ? "<=" : ">=", target->Limit, met ? "" : "   MISSED");
        }
    }

private:
    void KeepBest(const std::string& key, double value) {
        double& best = figures.try_emplace(key, value).first->second;
        best = std::min(best, value);
    }

    std::map<std::string, double> figures{{"", 1.0}};
};

}  // namespace

Target::Target(std::string title, std::string numerator, std::string denominator, Bound bound, double limit)
    : Title(std::move(title)),
      Numerator(std::move(numerator)),
      Denominator(std::move(denominator)),
      Kind(bound),
      Limit(limit) {
    Targets().push_back(this);
}

Target::Target(std::string title, std::string figure, Bound bound, double limit)
    : Target(std::move(title), std::move(figure), "", bound, limit) {}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ApplyLook();

    bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTargets();
    benchmark::Shutdown();
}
