// Frame cost of a list of 1,000 text rows scrolled for 600 frames, its cells recycled as rows
// come and go, against a list of only the rows that fit its view, standing still. Printed as a
// ratio (goal: at most 1.0). With a display (for example under xvfb-run) it measures the
// "opengl" renderer in a window, and the software renderer always.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchOutput.hpp"
#include "bench/CapturedFrame.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SdlOutput.hpp"
#include "platform/ui/LabelItemRenderer.hpp"
#include "platform/ui/List.hpp"

using namespace platform;

namespace {

constexpr int kRows = 1000;
constexpr double kRowHeight = 90;
constexpr double kListHeight = 1080;  // twelve rows in view
constexpr int kFrames = 600;
// Units a frame: a row leaves and another comes in every six frames.
constexpr double kScrollStep = 15;

core::Ref<ui::List> makeList(int rows) {
    auto list = core::makeRef<ui::List>(640, kListHeight);
    list->setY(28);
    list->setItemRendererFactory([] {
        auto row = core::makeRef<ui::LabelItemRenderer>(640, kRowHeight);
        row->addChildAt(core::makeRef<display::Quad>(640, kRowHeight - 2, 0xFFFFFF), 0);
        row->label().setFontName("ko");
        row->label().setFontSize(28);
        row->label().setHAlign(display::HAlign::Left);
        row->label().setX(24);
        row->setLabelFunction([](const std::any& item) {
            int n = std::any_cast<int>(item);
            return std::to_string(n + 1) + "위  회사 " + std::to_string(n * 7919 % 100000);
        });
        return row;
    });
    std::vector<std::any> items;
    for (int i = 0; i < rows; ++i) items.emplace_back(i);
    list->setDataProvider(std::move(items));
    return list;
}

// 600 frames a run; the scrolling list moves on each frame and wraps round at its end.
// The static list drawn by the engine, scrolled, or the static list's frame replayed by a
// bare SDL loop.
using bench::ListRun;

void listFrames(benchmark::State& state, std::string kind, ListRun run) {
    const bool scrolling = run == ListRun::Scrolling;
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    auto stage = core::makeRef<display::Stage>(640, 1136);
    int inView = static_cast<int>(kListHeight / kRowHeight);
    auto list = makeList(scrolling ? kRows : inView);
    stage->addChild(list);
    double max = list->maxVerticalScrollPosition();
    double position = 0;
    auto draw = [&] {
        if (scrolling) {
            position = position + kScrollStep > max ? 0 : position + kScrollStep;
            list->setVerticalScrollPosition(position);
        }
        stage->advanceTime(1.0 / 60);
        out->render(*stage);
    };
    for (int i = 0; i < 10; ++i) draw();  // first uploads stay out of the figures
    if (run == ListRun::Bare) {
        bench::replayBare(state, *out, *stage, 10, kFrames);
        stage->dispose();
        return;
    }
    bench::timeFrames(state, [&] {
        for (int f = 0; f < kFrames; ++f) draw();
    });
    state.counters["cellsMade"] = list->numCreatedRenderers();
    state.counters["drawCalls"] = out->lastDrawCalls();
    stage->dispose();
}

}  // namespace

int main(int argc, char** argv) {
    display::FontRegistry::registerFont("ko",
                                        "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf");
    return bench::compareListRuns(argc, argv, listFrames, "1,000-row list");
}
