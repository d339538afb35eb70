#pragma once
// The console reporter of every benchmark program: it also keeps each
// benchmark's time per iteration, so that the program can print its figures
// as ratios to baselines measured in the same run.

#include <benchmark/benchmark.h>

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

private:
    std::map<std::string, double> times_;
};

}  // namespace vantory::bench
