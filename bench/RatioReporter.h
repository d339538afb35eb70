#pragma once
// The console reporter of every benchmark program: it also keeps each
// benchmark's time per iteration, so that the program can print its figures
// as ratios to baselines measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantory::bench {

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    // measured / baseline; nullopt when either did not run (a filter left it out).
    std::optional<double> Ratio(const std::string& measured, const std::string& baseline) const {
        const auto m = times_.find(measured);
        const auto b = times_.find(baseline);
        if (m == times_.end() || b == times_.end() || b->second <= 0) return std::nullopt;
        return m->second / b->second;
    }

    // One line of the closing table: what was measured, measured / baseline,
    // and how it stands against its aim (0: none given).
    void PrintRatio(const std::string& what, const std::string& measured, const std::string& baseline,
                    double aim = 0) const {
        const auto ratio = Ratio(measured, baseline);
        if (!ratio) return;
        std::printf("%-58s %7.2fx %s", what.c_str(), *ratio, baseline.c_str());
        if (aim > 0) std::printf(" (aim at most %.1fx)%s", aim, *ratio <= aim ? "" : "  ** above aim **");
        std::printf("\n");
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace vantory::bench
