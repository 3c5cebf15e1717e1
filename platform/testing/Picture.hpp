#pragma once
// A PNG that a screenshot wrote, read back so that a test can check what it shows.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/display/Rectangle.hpp"

namespace platform::testing {

class Picture {
public:
    explicit Picture(const std::string& path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // The colour 0xRRGGBB of a pixel; black outside the picture.
    uint32_t rgb(int x, int y) const;
    // How many colours the pixels inside `box` show (clipped to the picture): 1 for a flat
    // fill, more where text or a picture is drawn over it.
    size_t coloursIn(const display::Rectangle& box) const;

private:
    SDL_Surface* surface_;
};

}  // namespace platform::testing
