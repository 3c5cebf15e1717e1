#pragma once
// The renderers the frame benchmarks measure: "opengl" in a window (under a display, for
// example xvfb-run) and "software" headless. One output per kind, made on first use and kept.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <map>
#include <memory>
#include <string>

#include "platform/render/SdlOutput.hpp"

namespace bench {

inline platform::render::SdlOutput* output(const std::string& kind) {
    static std::map<std::string, std::unique_ptr<platform::render::SdlOutput>> outputs;
    auto& o = outputs[kind];
    if (!o) {
        if (kind == "opengl") {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
            o = platform::render::SdlOutput::openWindow("bench", 640, 1136);
        } else {
            o = platform::render::SdlOutput::headless(640, 1136);
        }
    }
    return o.get();
}

// One frame benchmark, run on the renderer kind it is given.
using FrameBench = std::function<void(benchmark::State&, const std::string& kind)>;

// Runs `measured` against `baseline` on each renderer ("opengl" when there is a display,
// "software" always) and prints "KIND: LABEL = RATIO" for each.
inline int compareOnRenderers(int argc, char** argv, const std::string& baselineName,
                              FrameBench baseline, const std::string& measuredName,
                              FrameBench measured, const std::string& label) {
    // Keeps each run's time so that the ratio can be printed at the end.
    class RatioReporter : public benchmark::ConsoleReporter {
    public:
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (auto& run : runs)
                if (!run.error_occurred)
                    times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        std::map<std::string, double> times;
    };

    std::vector<std::string> kinds{"software"};
    if (std::getenv("DISPLAY")) kinds.insert(kinds.begin(), "opengl");
    for (auto& kind : kinds)
        for (auto& [name, fn] : {std::pair{baselineName, baseline}, {measuredName, measured}})
            benchmark::RegisterBenchmark((name + "/" + kind).c_str(),
                                         [fn = fn, kind](benchmark::State& s) { fn(s, kind); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto& kind : kinds) {
        auto top = reporter.times.find(measuredName + "/" + kind);
        auto bottom = reporter.times.find(baselineName + "/" + kind);
        if (top != reporter.times.end() && bottom != reporter.times.end() && bottom->second > 0)
            std::printf("%s: %s = %.2f\n", kind.c_str(), label.c_str(),
                        top->second / bottom->second);
    }
    if (kinds.size() == 1) std::printf("(no display: run under xvfb-run for the opengl figure)\n");
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
