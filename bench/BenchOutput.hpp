#pragma once
// The renderers the frame benchmarks measure: "opengl" in a window (under a display, for
// example xvfb-run) and "software" headless. One output per kind, made on first use and kept.
// Frames are compared in rounds: each round runs every frame once, one after another, so that
// a busy machine slows both sides of a ratio alike; `--rounds=N` sets how many (3 by default).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/TexturePages.hpp"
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

// CPU time this thread has used, user and system, in milliseconds.
inline double threadCpuMs() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Runs the benchmark's loop over `frame` and records the main thread's CPU time an iteration
// beside the wall time ("cpuMs"): the renderer's own threads are left out.
template <typename Frame>
void timeFrames(benchmark::State& state, Frame&& frame) {
    double before = threadCpuMs();
    for (auto _ : state) frame();
    if (state.iterations() > 0)
        state.counters["cpuMs"] = (threadCpuMs() - before) / double(state.iterations());
}

// The process's resident memory and the shared picture pages beside the figures: "residentMB",
// "pages" and "pageMB" (the pages' pixels in memory, each once).
inline void countMemory(benchmark::State& state) {
    double resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        long total = 0, pages = 0;
        if (std::fscanf(f, "%ld %ld", &total, &pages) == 2)
            resident = double(pages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
        std::fclose(f);
    }
    auto sizes = platform::display::TexturePages::shared().pageSizes();
    double pageBytes = 0;
    for (const SDL_Point& size : sizes) pageBytes += 4.0 * size.x * size.y;
    state.counters["residentMB"] = resident;
    state.counters["pages"] = double(sizes.size());
    state.counters["pageMB"] = pageBytes / (1 << 20);
}

// One frame benchmark, run on the renderer kind it is given.
using FrameBench = std::function<void(benchmark::State&, const std::string& kind)>;

struct Frame {
    std::string name;
    FrameBench bench;
};

// A ratio printed at the end: frame `top` over frame `bottom`.
struct Ratio {
    std::string top, bottom, label;
};

// Runs every frame on each renderer ("opengl" when there is a display, "software" always) in
// interleaved rounds and prints, for each ratio, "KIND: LABEL = MEDIAN (LOW-HIGH)" over the
// rounds, the main thread's CPU ratio beside it and the top frame's draw calls.
inline int compareFrames(int argc, char** argv, const std::vector<Frame>& frames,
                         const std::vector<Ratio>& ratios) {
    struct Figures {
        std::vector<double> wall, cpu;
        double drawCalls = -1;
    };
    // Keeps each run's figures, by frame and kind, in the order the rounds ran.
    class RatioReporter : public benchmark::ConsoleReporter {
    public:
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (auto& run : runs) {
                if (run.error_occurred) continue;
                std::string name = run.run_name.function_name;
                Figures& f = figures[name.substr(0, name.rfind('/'))];
                f.wall.push_back(run.GetAdjustedRealTime());
                if (auto c = run.counters.find("cpuMs"); c != run.counters.end())
                    f.cpu.push_back(c->second.value);
                if (auto c = run.counters.find("drawCalls"); c != run.counters.end())
                    f.drawCalls = c->second.value;
            }
        }
        std::map<std::string, Figures> figures;
    };

    int rounds = 3;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else
            args.push_back(argv[i]);
    }
    int argCount = int(args.size());

    std::vector<std::string> kinds{"software"};
    if (std::getenv("DISPLAY")) kinds.insert(kinds.begin(), "opengl");
    for (auto& kind : kinds)
        for (int r = 1; r <= rounds; ++r)
            for (auto& [name, fn] : frames)
                benchmark::RegisterBenchmark(
                    (name + "/" + kind + "/round" + std::to_string(r)).c_str(),
                    [fn = fn, kind](benchmark::State& s) { fn(s, kind); })
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
    benchmark::Initialize(&argCount, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The median and range of top / bottom, taken round by round.
    auto spread = [](const std::vector<double>& top, const std::vector<double>& bottom) {
        std::vector<double> r;
        for (size_t i = 0; i < std::min(top.size(), bottom.size()); ++i)
            if (bottom[i] > 0) r.push_back(top[i] / bottom[i]);
        std::sort(r.begin(), r.end());
        struct {
            double median, low, high;
            bool any;
        } s{};
        if (!r.empty()) s = {r[r.size() / 2], r.front(), r.back(), true};
        return s;
    };
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    for (auto& kind : kinds)
        for (auto& ratio : ratios) {
            auto top = reporter.figures.find(ratio.top + "/" + kind);
            auto bottom = reporter.figures.find(ratio.bottom + "/" + kind);
            if (top == reporter.figures.end() || bottom == reporter.figures.end()) continue;
            auto wall = spread(top->second.wall, bottom->second.wall);
            if (!wall.any) continue;
            std::printf("%s: %s = %.2f (%.2f-%.2f; %.2f / %.2f ms)", kind.c_str(),
                        ratio.label.c_str(), wall.median, wall.low, wall.high,
                        median(top->second.wall), median(bottom->second.wall));
            auto cpu = spread(top->second.cpu, bottom->second.cpu);
            if (cpu.any)
                std::printf(", main-thread CPU = %.2f (%.2f-%.2f; %.2f / %.2f ms)", cpu.median,
                            cpu.low, cpu.high, median(top->second.cpu), median(bottom->second.cpu));
            if (top->second.drawCalls >= 0)
                std::printf(" (%.0f draw calls)", top->second.drawCalls);
            std::printf("\n");
        }
    if (kinds.size() == 1) std::printf("(no display: run under xvfb-run for the opengl figure)\n");
    benchmark::Shutdown();
    return 0;
}

// One measured frame against one baseline.
inline int compareOnRenderers(int argc, char** argv, const std::string& baselineName,
                              FrameBench baseline, const std::string& measuredName,
                              FrameBench measured, const std::string& label) {
    return compareFrames(argc, argv,
                         {{baselineName, std::move(baseline)}, {measuredName, std::move(measured)}},
                         {{measuredName, baselineName, label}});
}

// How a list's frame is measured: standing, scrolling, or the bare replay of its standing frame.
enum class ListRun { Static, Scrolling, Bare };
using ListBench = std::function<void(benchmark::State&, const std::string& kind, ListRun run)>;

// A list scrolling against standing, and standing against the bare SDL frame; `list` names it
// in the ratios' labels.
inline int compareListRuns(int argc, char** argv, const ListBench& frames,
                           const std::string& list) {
    auto run = [frames](ListRun r) {
        return [frames, r](benchmark::State& s, const std::string& kind) { frames(s, kind, r); };
    };
    return compareFrames(
        argc, argv,
        {{"static", run(ListRun::Static)},
         {"scrolling", run(ListRun::Scrolling)},
         {"bare", run(ListRun::Bare)}},
        {{"scrolling", "static", list + " scrolling / static visible rows (goal <= 1.0)"},
         {"static", "bare", list + " standing / bare SDL frame (goal <= 1.05)"}});
}

}  // namespace bench
