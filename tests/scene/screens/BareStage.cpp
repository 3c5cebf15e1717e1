/*
 * Samples a screenshot on a grid and lists the points in the stage's colour, ignoring alpha; an
 * unreadable picture yields a message instead, so a check for an empty list fails too.
 */
#include "tests/scene/screens/BareStage.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace scene {

std::vector<std::string> bareStagePoints(const std::string& screenshot, uint32_t stageColour,
                                         int top, int bottom) {
    constexpr int kStep = 16;
    SDL_Surface* loaded = IMG_Load(screenshot.c_str());
    if (!loaded) return {"no picture at " + screenshot};
    // RGBA32 fixes the byte order in memory as R, G, B, A, which the comparison below relies on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!shot) return {"no pixels in " + screenshot};
    std::vector<std::string> found;
    const int end = bottom < 0 ? shot->h : std::min(bottom, shot->h);
    // Samples sit mid-cell: from top 0 the rows are 8, 24, 40.
    for (int y = top + kStep / 2; y < end; y += kStep)
        for (int x = kStep / 2; x < shot->w; x += kStep) {
            const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
            if ((uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]) == stageColour)
                found.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    SDL_FreeSurface(shot);
    return found;
}

}  // namespace scene
