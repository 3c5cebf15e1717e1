/*
 * Draws a three-band texture through sliced images of two widths, takes a screenshot and reads
 * single pixels to see where each colour ended up. The colours mark the slices, so a wrong seam
 * shows as a wrong colour. A progress bar's skin is checked by its numbers alone, as the bar isn't
 * put on the stage.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/testing/Picture.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/SlicedImage.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using platform::core::Ref;
using uitest::UiScene;

namespace {

// 30 x 12: a red left end, a green middle band and a blue right end, 10 each.
Ref<Texture> bands() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 12, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    // The pitch is in bytes and may include padding, so pitch / 4 is the step from one row to the
    // next in 32-bit pixels.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x)
            px[y * s->pitch / 4 + x] = x < 10   ? SDL_MapRGBA(s->format, 255, 0, 0, 255)
                                       : x < 20 ? SDL_MapRGBA(s->format, 0, 255, 0, 255)
                                                : SDL_MapRGBA(s->format, 0, 0, 255, 255);
    auto t = Texture::fromSurface(s, "bands");
    SDL_FreeSurface(s);
    return t;
}

struct Probe {
    int x;
    uint32_t rgb;
};

TEST(SlicedImage, EndsKeepTheirSizeAndTheMiddleStretches) {
    UiScene s;
    auto wide = SlicedImage::threeSlice(bands(), 10, 10);
    wide->setSize(200, 12);
    s.stage->addChild(wide);
    auto narrow = SlicedImage::threeSlice(bands(), 10, 10);
    narrow->setSize(10, 12);  // narrower than both ends: they shrink together
    narrow->setY(20);
    s.stage->addChild(narrow);
    // Stretched as a progress bar's background, a sliced skin is resized, not scaled.
    ProgressBar bar(300, 12);
    // Scaling the 30-wide skin to 300 would make scaleX 10 and each end 100 wide.
    auto skin = SlicedImage::threeSlice(bands(), 10, 10);
    bar.setBackgroundSkin(skin);
    EXPECT_DOUBLE_EQ(skin->scaleX(), 1);
    EXPECT_DOUBLE_EQ(skin->width(), 300);

    std::string path = std::string(TB_BINARY_DIR) + "/screenshots/unit_ui_sliced.png";
    ASSERT_TRUE(s.harness.screenshot(path));
    const platform::testing::Picture shot(path);
    ASSERT_TRUE(shot.loaded());
    // At 200 wide, red covers 0 to 9, green 10 to 189 and blue 190 to 199; the probes sit on both
    // sides of each seam.
    for (Probe p :
         {Probe{0, 0xFF0000}, Probe{9, 0xFF0000}, Probe{10, 0x00FF00}, Probe{100, 0x00FF00},
          Probe{189, 0x00FF00}, Probe{190, 0x0000FF}, Probe{199, 0x0000FF}})
        EXPECT_EQ(shot.rgb(p.x, 6), p.rgb) << "wide at " << p.x;
    // The ends want 20 units but have 10, so each gets 5: x = 2 is red and x = 7 blue. Row 26 is
    // the middle of 20 to 32.
    EXPECT_EQ(shot.rgb(2, 26), 0xFF0000u);
    EXPECT_EQ(shot.rgb(7, 26), 0x0000FFu);
}

}  // namespace
