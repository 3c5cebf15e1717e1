// Frame cost of the share market's list of 500 companies scrolled for 600 frames, its rows
// recycled as they come and go, against a list of only the rows that fit its view, standing
// still. Printed as a ratio (goal: at most 1.0). With a display (for example under xvfb-run) it
// measures the "opengl" renderer in a window, and the software renderer always.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchOutput.hpp"
#include "bench/CapturedFrame.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/EditionFonts.hpp"
#include "game/view/stock/StockList.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Stage.hpp"

using namespace platform;

namespace {

constexpr int kRows = 500;
constexpr int kListHeight = 910;
constexpr int kFrames = 600;
// Units a frame: a row leaves and another comes in every six frames.
constexpr double kScrollStep = 15;

std::vector<game::StockListItem> companies(int rows) {
    std::vector<game::StockListItem> items;
    for (int i = 0; i < rows; ++i) {
        game::StockListItem item;
        item.uid = std::to_string(i);
        item.name = "회사 " + std::to_string(i * 7919 % 100000);
        item.price = std::to_string(1000 + i * 37);
        item.change = std::to_string(i % 7 - 3);
        items.push_back(std::move(item));
    }
    return items;
}

// The static list drawn by the engine, scrolled, or the static list's frame replayed by a
// bare SDL loop.
using bench::ListRun;

void listFrames(benchmark::State& state, std::string kind, ListRun run) {
    const bool scrolling = run == ListRun::Scrolling;
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    auto stage = core::makeRef<display::Stage>(640, 1136);
    auto list = core::makeRef<game::StockList>();
    list->setListHeight(kListHeight);
    list->setY(100);
    list->setItemData(companies(scrolling ? kRows : kListHeight / 90));
    stage->addChild(list);
    auto& inner = list->list();
    const double max = inner.maxVerticalScrollPosition();
    double position = 0;
    auto draw = [&] {
        if (scrolling) {
            position = position + kScrollStep > max ? 0 : position + kScrollStep;
            inner.setVerticalScrollPosition(position);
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
    state.counters["rowsMade"] = inner.numCreatedRenderers();
    state.counters["drawCalls"] = out->lastDrawCalls();
    stage->dispose();
}

}  // namespace

int main(int argc, char** argv) {
    game::AppSettings::width = 640;
    game::AppSettings::fontName = "ko";
    display::FontRegistry::registerFont("ko",
                                        "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf");
    display::FontRegistry::registerFont(game::EditionFonts::NUMBER_FAMILY,
                                        "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf");
    return bench::compareListRuns(argc, argv, listFrames, "500-row market list");
}
