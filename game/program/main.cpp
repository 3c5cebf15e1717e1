// The game program. Until the game's own start-up exists it shows the empty design stage:
// in a window, or headless into a screenshot.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SdlOutput.hpp"
#include "platform/runtime/Clock.hpp"

namespace {

constexpr uint32_t stageColor = 0x3D7CAF;

void usage() {
    std::puts(
        "usage: tallowbrook [--headless] [--screenshot FILE]\n"
        "  --headless         draw off-screen, without a window\n"
        "  --screenshot FILE  write the first frame as a PNG and stop");
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless")) {
            headless = true;
        } else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (!std::strcmp(argv[i], "--help")) {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "tallowbrook: unknown argument \"%s\"\n", argv[i]);
            usage();
            return 2;
        }
    }

    auto output = headless ? platform::render::SdlOutput::headless(640, 1136)
                           : platform::render::SdlOutput::openWindow("Tallow Brook");
    if (!output) return 1;
    // The stage is 640 units wide and as tall as the output's shape makes it.
    double height = 640.0 * output->pixelHeight() / output->pixelWidth();
    auto stage = platform::core::makeRef<platform::display::Stage>(640, height);
    stage->setColor(stageColor);

    if (!screenshot.empty()) return output->screenshot(*stage, screenshot) ? 0 : 1;
    if (headless) return 0;

    platform::runtime::RealClock clock;
    double last = clock.now();
    bool running = true;
    output->onBackKey = [&running] { running = false; };
    while (running && output->pumpEvents(*stage)) {
        double now = clock.now();
        stage->advanceTime(now - last);
        last = now;
        output->render(*stage);
    }
    return 0;
}
