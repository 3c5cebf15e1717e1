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

// One measured benchmark and the label its ratio to the baseline is printed under.
struct Measured {
    std::string name;
    FrameBench bench;
    std::string label;
};

// Runs each of `measured` against `baseline` on each renderer ("opengl" when there is a
// display, "software" always) and prints "KIND: LABEL = RATIO (N draw calls)" for each.
inline int compareOnRenderers(int argc, char** argv, const std::string& baselineName,
                              FrameBench baseline, const std::vector<Measured>& measured) {
    // Keeps each run's time and draw calls so that the ratios can be printed at the end.
    class RatioReporter : public benchmark::ConsoleReporter {
    public:
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (auto& run : runs) {
                if (run.error_occurred) continue;
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
                if (auto c = run.counters.find("drawCalls"); c != run.counters.end())
                    drawCalls[run.run_name.function_name] = c->second.value;
            }
        }
        std::map<std::string, double> times, drawCalls;
    };

    std::vector<std::string> kinds{"software"};
    if (std::getenv("DISPLAY")) kinds.insert(kinds.begin(), "opengl");
    std::vector<std::pair<std::string, FrameBench>> all{{baselineName, baseline}};
    for (auto& m : measured) all.emplace_back(m.name, m.bench);
    for (auto& kind : kinds)
        for (auto& [name, fn] : all)
            benchmark::RegisterBenchmark((name + "/" + kind).c_str(),
                                         [fn = fn, kind](benchmark::State& s) { fn(s, kind); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto& kind : kinds)
        for (auto& m : measured) {
            auto top = reporter.times.find(m.name + "/" + kind);
            auto bottom = reporter.times.find(baselineName + "/" + kind);
            if (top == reporter.times.end() || bottom == reporter.times.end() ||
                bottom->second <= 0)
                continue;
            std::printf("%s: %s = %.2f", kind.c_str(), m.label.c_str(),
                        top->second / bottom->second);
            if (auto c = reporter.drawCalls.find(m.name + "/" + kind);
                c != reporter.drawCalls.end())
                std::printf(" (%.0f draw calls)", c->second);
            std::printf("\n");
        }
    if (kinds.size() == 1) std::printf("(no display: run under xvfb-run for the opengl figure)\n");
    benchmark::Shutdown();
    return 0;
}

inline int compareOnRenderers(int argc, char** argv, const std::string& baselineName,
                              FrameBench baseline, const std::string& measuredName,
                              FrameBench measured, const std::string& label) {
    return compareOnRenderers(argc, argv, baselineName, std::move(baseline),
                              {{measuredName, std::move(measured), label}});
}

}  // namespace bench
