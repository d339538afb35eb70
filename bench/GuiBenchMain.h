#pragma once
// The main of the benchmarks of windows: one QApplication, on the offscreen
// platform unless the environment chose another, around RunBenchmarks.

#include "bench/BenchMain.h"

#include <QApplication>

namespace vantory::bench {

inline int RunGuiBenchmarks(int argc, char** argv, const std::function<void(const RatioReporter&)>& ratios) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv, ratios);
}

}  // namespace vantory::bench
