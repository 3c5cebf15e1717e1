#pragma once
// The renderers the frame benchmarks measure: "opengl" in a window (under a display, for
// example xvfb-run) and "software" headless. One output per kind, made on first use and kept.
#include <SDL.h>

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

}  // namespace bench
