// The box around a picture's drawn pixels, for art that leaves empty room in its frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/display/DrawnBounds.hpp"

namespace platform::display {
namespace {

// A 16 x 16 sheet, clear but for an opaque block from (x0, y0) to (x1, y1), inclusive.
core::Ref<Texture> sheetWithBlock(int x0, int y0, int x1, int y1) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect block{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 200, 10, 10, 255));
    auto texture = Texture::fromSurface(s, "sheet");
    SDL_FreeSurface(s);
    return texture;
}

TEST(DrawnBounds, FindsThePixelsOfAPictureAndOfARegionInItsFrame) {
    auto sheet = sheetWithBlock(4, 6, 9, 15);
    EXPECT_EQ(drawnBounds(*sheet), (Rectangle{4, 6, 6, 10}));

    // A region of the sheet, placed 2 units into an untrimmed frame.
    auto region = Texture::fromTexture(sheet, {4, 4, 8, 12}, Rectangle{2, 3, 12, 16});
    EXPECT_EQ(drawnBounds(*region), (Rectangle{2, 5, 6, 10}));

    auto empty = Texture::fromTexture(sheet, {10, 0, 6, 4});
    EXPECT_TRUE(drawnBounds(*empty).isEmpty());
}

}  // namespace
}  // namespace platform::display
