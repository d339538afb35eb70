#pragma once
// The main of every benchmark program: runs what the command line selects
// with a RatioReporter, then `ratios` prints the closing table of ratios to
// the baselines measured in the same run.

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace vantory::bench {

inline int RunBenchmarks(int argc, char** argv, const std::function<void(const RatioReporter&)>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios to the baselines of this run:\n");
    ratios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace vantory::bench
