#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RecordingBackend.hpp"
#include "platform/render/SdlOutput.hpp"

using namespace platform::display;
using namespace platform::render;
using platform::core::makeRef;
using platform::core::Ref;

namespace {

// A picture whose left half is one colour and right half another.
Ref<Texture> twoTone(uint32_t left, uint32_t right, int w = 16, int h = 16) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = x < w / 2 ? left : right;
            px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c >> 16, c >> 8, c, 255);
        }
    auto t = Texture::fromSurface(s, "twoTone");
    SDL_FreeSurface(s);
    return t;
}

struct Textures {
    Ref<Texture> a = twoTone(0xFF0000, 0x00FF00);
    Ref<Texture> b = twoTone(0x0000FF, 0xFFFFFF);
    Ref<TextureAtlas> atlas = makeRef<TextureAtlas>(a);
    Textures() {
        atlas->addRegion("left", {0, 0, 8, 16});
        atlas->addRegion("right", {8, 0, 8, 16});
    }
};

struct DrawCase {
    const char* name;
    std::function<void(Sprite&, Textures&)> build;
    int calls;
};
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawCalls : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawCalls, BatchByTextureBlendSamplingAndClip) {
    Textures t;
    auto stage = makeRef<Stage>();
    GetParam().build(*stage, t);
    RecordingBackend backend;
    Painter painter(backend);
    painter.renderStage(*stage, Viewport::fit(640, 1136, 640, 1136));
    EXPECT_EQ(int(backend.calls().size()), GetParam().calls);
    EXPECT_EQ(painter.drawCalls(), GetParam().calls);
}

void add(Sprite& s, Ref<Texture> t) {
    s.addChild(makeRef<Image>(std::move(t)));
}

INSTANTIATE_TEST_SUITE_P(
    Render, DrawCalls,
    ::testing::Values(DrawCase{"interleavedTexturesCostOneCallEach",
                               [](Sprite& s, Textures& t) {
                                   for (int i = 0; i < 4; ++i) add(s, i % 2 ? t.b : t.a);
                               },
                               4},
                      DrawCase{"regionsOfOneAtlasShareACall",
                               [](Sprite& s, Textures& t) {
                                   for (int i = 0; i < 4; ++i)
                                       add(s, t.atlas->texture(i % 2 ? "left" : "right"));
                                   add(s, t.a);
                               },
                               1},
                      DrawCase{"quadsBatchTogether",
                               [](Sprite& s, Textures&) {
                                   for (int i = 0; i < 3; ++i)
                                       s.addChild(makeRef<Quad>(10, 10, 0x123456));
                               },
                               1},
                      DrawCase{"smoothingSplits",
                               [](Sprite& s, Textures& t) {
                                   add(s, t.a);
                                   auto smooth = makeRef<Image>(t.a);
                                   smooth->setSmoothing(true);
                                   s.addChild(smooth);
                                   add(s, t.a);
                               },
                               3},
                      DrawCase{"blendModeSplitsAndIsInherited",
                               [](Sprite& s, Textures& t) {
                                   auto glow = makeRef<Sprite>();
                                   glow->setBlendMode(BlendMode::Add);
                                   add(*glow, t.a);
                                   add(*glow, t.a);
                                   add(s, t.a);
                                   s.addChild(glow);
                               },
                               2},
                      DrawCase{"clipFlushes",
                               [](Sprite& s, Textures& t) {
                                   add(s, t.a);
                                   auto clipped = makeRef<Sprite>();
                                   clipped->setClipRect(Rectangle{0, 0, 50, 50});
                                   add(*clipped, t.a);
                                   s.addChild(clipped);
                                   add(s, t.a);
                               },
                               3},
                      DrawCase{"emptyClipDrawsNothing",
                               [](Sprite& s, Textures& t) {
                                   auto clipped = makeRef<Sprite>();
                                   clipped->setClipRect(Rectangle{0, 0, 0, 50});
                                   add(*clipped, t.a);
                                   s.addChild(clipped);
                               },
                               0},
                      DrawCase{"hiddenAndTransparentDrawNothing",
                               [](Sprite& s, Textures& t) {
                                   add(s, t.a);
                                   s.getChildAt(0)->setVisible(false);
                                   add(s, t.b);
                                   s.getChildAt(1)->setAlpha(0);
                               },
                               0},
                      DrawCase{"quadBatchIsOneCall",
                               [](Sprite& s, Textures& t) {
                                   auto batch = makeRef<QuadBatch>();
                                   for (int i = 0; i < 10; ++i) {
                                       Image img(t.a);
                                       img.setX(i * 20);
                                       batch->addQuad(img);
                                   }
                                   s.addChild(batch);
                               },
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads back the PNG that a headless output wrote.
struct Shot {
    SDL_Surface* s;
    explicit Shot(const std::string& path)
        : s(SDL_ConvertSurfaceFormat(IMG_Load(path.c_str()), SDL_PIXELFORMAT_RGBA32, 0)) {}
    ~Shot() { SDL_FreeSurface(s); }
    uint32_t rgb(int x, int y) const {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    }
};

TEST(HeadlessOutput, DrawsTheFittedStageIntoAPng) {
    Textures t;
    auto stage = makeRef<Stage>(640, 1136);
    stage->setColor(0x202020);
    auto quad = makeRef<Quad>(100, 100, 0xFFFF00);
    stage->addChild(quad);
    auto plain = makeRef<Image>(t.a);  // red | green
    plain->setPosition(200, 0);
    plain->setScale(10);
    stage->addChild(plain);
    auto mirrored = makeRef<Image>(t.a);
    mirrored->setPosition(520, 200);  // spans 360..520 once mirrored
    mirrored->setScaleX(-10);
    mirrored->setScaleY(10);
    stage->addChild(mirrored);
    auto clipped = makeRef<Sprite>();
    clipped->setClipRect(Rectangle{0, 400, 50, 50});
    clipped->addChild(makeRef<Quad>(200, 200, 0x00FFFF))->setY(400);
    stage->addChild(clipped);

    // Half size, with room left and right: the stage is centred.
    auto out = SdlOutput::headless(400, 568);
    ASSERT_TRUE(out);
    std::string path = std::string(TB_BINARY_DIR) + "/screenshots/unit_display_fit.png";
    ASSERT_TRUE(out->screenshot(*stage, path));
    Shot shot(path);
    ASSERT_TRUE(shot.s);
    EXPECT_EQ(shot.s->w, 400);
    EXPECT_EQ(shot.rgb(5, 5), 0x000000u);     // letterbox
    EXPECT_EQ(shot.rgb(45, 25), 0xFFFF00u);   // quad at stage (40, 40)
    EXPECT_EQ(shot.rgb(45, 300), 0x202020u);  // stage colour
    EXPECT_EQ(shot.rgb(40 + 110, 25), 0xFF0000u);
    EXPECT_EQ(shot.rgb(40 + 150, 25), 0x00FF00u);
    EXPECT_EQ(shot.rgb(40 + 190, 150), 0x00FF00u);  // mirrored: green on the left now
    EXPECT_EQ(shot.rgb(40 + 250, 150), 0xFF0000u);
    EXPECT_EQ(shot.rgb(40 + 10, 210), 0x00FFFFu);  // inside the clip
    EXPECT_EQ(shot.rgb(40 + 40, 210), 0x202020u);  // outside it
}

}  // namespace
