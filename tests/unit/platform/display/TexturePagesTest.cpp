/*
 * Checks how pictures are packed onto shared texture pages, from the bare rectangle packer up to
 * pixels drawn on a headless output. Surfaces filled in memory become textures or are placed on a
 * page, and the page's own surface is then read back to see where the pixels landed. Tests that go
 * through Texture use the shared pages, so they compare textures with one another and assume no
 * position. Tests that need exact page sizes build a TexturePages of their own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/RectPacker.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TexturePages.hpp"
#include "platform/render/SdlOutput.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;

namespace {

// The two lists run in parallel: placed[i] is the outcome expected for sizes[i], so they must have
// the same length.
struct PackCase {
    const char* name;
    std::vector<std::pair<int, int>> sizes;
    // Whether each one found a place.
    std::vector<bool> placed;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PackCase; failures then print the case's name.
void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.name;
}

class Packing : public ::testing::TestWithParam<PackCase> {};

TEST_P(Packing, PlacesInsideTheAreaWithoutOverlap) {
    constexpr int W = 100, H = 50;
    RectPacker packer(W, H);
    // One cell per pixel of the area, holding the index of the rectangle that took it, or -1 while
    // it is free.
    std::vector<std::vector<int>> owner(H, std::vector<int>(W, -1));
    for (size_t i = 0; i < GetParam().sizes.size(); ++i) {
        auto [w, h] = GetParam().sizes[i];
        auto spot = packer.insert(w, h);
        ASSERT_EQ(spot.has_value(), bool(GetParam().placed[i])) << i;
        if (!spot) continue;
        // This must hold before the loops below run, because they index owner with the spot's
        // coordinates.
        ASSERT_TRUE(spot->x >= 0 && spot->y >= 0 && spot->x + w <= W && spot->y + h <= H) << i;
        for (int y = spot->y; y < spot->y + h; ++y)
            for (int x = spot->x; x < spot->x + w; ++x) {
                ASSERT_EQ(owner[y][x], -1) << i << " overlaps " << owner[y][x];
                owner[y][x] = int(i);
            }
    }
}

// The first case is four quarters of 1250 pixels that use up all 5000, so even a 1x1 is refused.
// In the second, 60x40, two 40x20 and 60x10 leave a 40x10 strip: 50x10 is refused, 40x10 fits and
// nothing remains. In the third, the full 100x50 still fits at the end, which shows that refused
// sizes take no space. The names become parts of test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, Packing,
    ::testing::Values(PackCase{"quartersFillTheAreaExactly",
                               {{50, 25}, {50, 25}, {50, 25}, {50, 25}, {1, 1}},
                               {true, true, true, true, false}},
                      PackCase{"mixedSizesUseTheSpaceBesideAndBelowBigOnes",
                               {{60, 40}, {40, 20}, {40, 20}, {60, 10}, {50, 10}, {40, 10}, {1, 1}},
                               {true, true, true, true, false, true, false}},
                      PackCase{"tooBigOrEmptyIsRefused",
                               {{101, 1}, {1, 51}, {0, 5}, {100, 50}},
                               {false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The caller frees the surface. SDL_MapRGBA takes 8-bit channels, so the shifted colour is cut to
// its low byte: 0x123456 >> 8 is 0x1234 and gives green 0x34. SDL_FillRect writes the value
// without blending, so alpha is stored as given.
SDL_Surface* filled(int w, int h, uint32_t rgb, uint8_t alpha = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgb >> 16, rgb >> 8, rgb, alpha));
    return s;
}

// The surface is freed before the texture is returned, so later reads of the texture rely on
// pixels held by its source.
Ref<Texture> picture(int w, int h, uint32_t rgb, uint8_t alpha = 255) {
    SDL_Surface* s = filled(w, h, rgb, alpha);
    auto t = Texture::fromSurface(s);
    SDL_FreeSurface(s);
    return t;
}

// Takes coordinates on the whole page, so callers add the texture's region first. The pitch is in
// bytes, hence the division by 4 for 32-bit pixels. The result is laid out as 0xAARRGGBB.
uint32_t pixelAt(const Texture& t, int x, int y) {
    SDL_Surface* s = t.source()->surface();
    uint8_t r, g, b, a;
    SDL_GetRGBA(static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
    return uint32_t(a) << 24 | r << 16 | g << 8 | b;
}

TEST(TexturePages, SmallPicturesShareAPageWithAWhiteBlockAndRepeatedEdges) {
    auto red = picture(10, 6, 0xFF0000, 128);
    auto blue = picture(4, 4, 0x0000FF);
    // The overlap checks below mean something only if both pictures lie on the same page.
    ASSERT_EQ(red->source(), blue->source());
    EXPECT_EQ(red->width(), 10);
    EXPECT_EQ(red->height(), 6);
    const Rectangle& r = red->region();
    // The picture as it was, never blended onto the page, and one more pixel of it all round.
    for (auto [x, y] : {std::pair{0, 0}, {9, 5}, {-1, -1}, {10, 6}, {-1, 6}, {10, -1}})
        EXPECT_EQ(pixelAt(*red, int(r.x) + x, int(r.y) + y), 0x80FF0000u) << x << "," << y;
    const auto& white = red->source()->whiteRegion();
    ASSERT_TRUE(white);
    EXPECT_EQ(pixelAt(*red, int(white->x), int(white->y)), 0xFFFFFFFFu);
    // right() and bottom() lie one past the block, so the last white pixel is one less in each
    // direction.
    EXPECT_EQ(pixelAt(*red, int(white->right()) - 1, int(white->bottom()) - 1), 0xFFFFFFFFu);
    // Nothing placed on the white block or on the other picture.
    EXPECT_FALSE(red->region().intersected(blue->region()).width > 0 &&
                 red->region().intersected(blue->region()).height > 0);
    EXPECT_TRUE(red->region().intersected(*white).isEmpty());
}

TEST(TexturePages, BigPicturesAndAtlasesKeepASourceOfTheirOwnWithWhiteBelow) {
    // One pixel over the limit in width is enough, although the picture is just 20 high. The 64x32
    // atlas is small and gets its own source because ownPage is called.
    int side = TexturePages::shared().largestSide() + 1;
    auto big = picture(side, 20, 0x00FF00);
    SDL_Surface* s = filled(64, 32, 0x123456);
    auto atlas = Texture::ownPage(s);
    SDL_FreeSurface(s);
    for (const Texture* t : {big.get(), atlas.get()}) {
        EXPECT_EQ(t->region().x, 0);
        EXPECT_EQ(t->region().y, 0);
        // The white block sits in extra rows under the picture, so the picture stays at 0,0 and
        // its region does not cover those rows.
        EXPECT_EQ(t->source()->height(), int(t->height()) + TexturePages::whiteSize);
        const auto& white = t->source()->whiteRegion();
        ASSERT_TRUE(white);
        EXPECT_EQ(white->y, t->height());
        EXPECT_EQ(pixelAt(*t, int(white->x) + 1, int(white->y) + 1), 0xFFFFFFFFu);
    }
    EXPECT_NE(big->source(), atlas->source());
}

TEST(TexturePages, APageIsOnlyAsTallAsItsPicturesNeedAndKeepsThemInPlaceAsItGrows) {
    // Pages here are 512 wide, start 32 high and, as the sizes below show, double in height up to
    // 512.
    TexturePages pages(512, 32);
    auto place = [&](int w, int h, uint32_t rgb) {
        SDL_Surface* s = filled(w, h, rgb);
        auto placed = pages.place(s);
        SDL_FreeSurface(s);
        return placed;
    };
    // Reads at a position relative to the placed region. The surface is asked for again at each
    // call, so a read after growth sees the page as it is then.
    auto colourAt = [](const TexturePages::Placed& p, int x, int y) {
        SDL_Surface* s = p.page->surface();
        uint8_t r, g, b, a;
        SDL_GetRGBA(static_cast<uint32_t*>(
                        s->pixels)[(int(p.region.y) + y) * s->pitch / 4 + int(p.region.x) + x],
                    s->format, &r, &g, &b, &a);
        return uint32_t(a) << 24 | r << 16 | g << 8 | b;
    };
    auto sizes = [&] {
        std::vector<std::pair<int, int>> out;
        for (const SDL_Point& p : pages.pageSizes()) out.emplace_back(p.x, p.y);
        return out;
    };
    using Sizes = std::vector<std::pair<int, int>>;
    auto red = place(10, 10, 0xFF0000);
    ASSERT_TRUE(red);
    EXPECT_EQ(sizes(), (Sizes{{512, 32}}));
    auto green = place(40, 20, 0x00FF00);
    ASSERT_TRUE(green);
    EXPECT_EQ(green->page.get(), red->page.get());
    auto blue = place(200, 100, 0x0000FF);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->page.get(), red->page.get());
    // The lowest row needed is the deepest region's bottom plus one row of repeated edge.
    int lowest =
        int(std::max({red->region.bottom(), green->region.bottom(), blue->region.bottom()})) + 1;
    ASSERT_EQ(sizes().size(), 1u);
    int height = sizes()[0].second;
    EXPECT_GE(height, lowest);
    // Doubling has to stop at the first height that fits. If 110 rows were needed, 128 would pass
    // and 256 would not, being more than 220.
    EXPECT_LT(height, 2 * lowest);
    // What was placed before the page grew reads the same where it was put.
    EXPECT_EQ(colourAt(*red, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(colourAt(*red, 9, 9), 0xFFFF0000u);
    EXPECT_EQ(colourAt(*green, 39, 19), 0xFF00FF00u);
    EXPECT_EQ(colourAt(*blue, 199, 99), 0xFF0000FFu);
    const auto& white = red->page->whiteRegion();
    ASSERT_TRUE(white);
    // The white region is wrapped as a placement so that the same reader can apply its offset.
    EXPECT_EQ(colourAt({red->page, *white}, 0, 0), 0xFFFFFFFFu);
    // A page with no room left is followed by another, which starts small again.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(place(250, 250, 0x101010)->page.get(), red->page.get());
    EXPECT_EQ(sizes(), (Sizes{{512, 512}}));
    // With its edges this square needs 252 rows, so the new page doubles from 32 to 256 and stops
    // there, while the full one stays at 512.
    auto next = place(250, 250, 0x202020);
    ASSERT_TRUE(next);
    EXPECT_NE(next->page.get(), red->page.get());
    EXPECT_EQ(sizes(), (Sizes{{512, 512}, {512, 256}}));
}

TEST(TexturePages, ManyPicturesFillAPageFromTheTopAndLeaveTheRestUntouched) {
    // Icons and glyphs of many sizes, together a tenth of the page.
    TexturePages pages(1024, 32);
    // The fixed seed gives the same generator sequence on each run, so a failure can be repeated.
    std::mt19937 random(61);
    std::uniform_int_distribution<int> side(6, 60);
    std::vector<TexturePages::Placed> held;
    double area = 0;
    while (area < 1024.0 * 1024 / 10) {
        const int w = side(random), h = side(random);
        SDL_Surface* s = filled(w, h, 0x336699);
        auto placed = pages.place(s);
        SDL_FreeSurface(s);
        ASSERT_TRUE(placed);
        // Keeps each placement, with its page, until the page size has been checked.
        held.push_back(*placed);
        // Counts the repeated edge on both sides: a 10x10 icon uses 12x12, or 144 pixels.
        area += (w + 2) * (h + 2);
    }
    ASSERT_EQ(pages.pageSizes().size(), 1u);
    // Packed from the top, the rows in use are a little over a tenth of the page's height; the
    // surface doubles past them, to a quarter at most.
    EXPECT_LE(pages.pageSizes()[0].y, 256);
}

TEST(TexturePages, MissingPicturesShareOnePlaceholder) {
    auto a = Texture::placeholder();
    // A null surface stands for a picture that could not be loaded. The name passed with it does
    // not lead to a separate placeholder.
    auto b = Texture::fromSurface(nullptr, "gone");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_TRUE(a->isPlaceholder());
}

TEST(TexturePages, PicturesAddedAfterAPageWasDrawnAreUploadedBeforeTheNextDraw) {
    auto stage = makeRef<Stage>(64, 64);
    auto out = platform::render::SdlOutput::headless(64, 64);
    ASSERT_TRUE(out);
    auto first = makeRef<Image>(picture(8, 8, 0xFF0000));
    stage->addChild(first);
    EXPECT_EQ(out->pixel(*stage, 2, 2), 0xFF0000u);
    auto later = makeRef<Image>(picture(8, 8, 0x00FF00));
    // Without a shared source the second picture would bring a fresh page, and the upload of a
    // page already drawn would go untested.
    ASSERT_EQ(later->texture()->source(), first->texture()->source());
    later->setX(20);
    stage->addChild(later);
    EXPECT_EQ(out->pixel(*stage, 22, 2), 0x00FF00u);
    EXPECT_EQ(out->pixel(*stage, 2, 2), 0xFF0000u);
}

}  // namespace
