/*
 * Checks rendering in two ways: how many draw calls a scene costs, and which colours end up on the
 * output. The draw call cases build a small scene on a stage, and a Painter sends it to a backend
 * that just records calls. The headless tests draw through SDL and read single pixels, or save a
 * screenshot and load it again. The two belong together, since batching may reorder quads to save
 * calls but must not change what is seen. Most scenes use two-tone textures, whose halves show
 * position and mirroring.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TexturePages.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RecordingBackend.hpp"
#include "platform/render/SdlOutput.hpp"
#include "platform/testing/Picture.hpp"

using namespace platform::display;
using namespace platform::render;
using platform::core::makeRef;
using platform::core::Ref;

namespace {

// A picture whose left half is one colour and right half another; on a source of its own, as
// an atlas's picture is, unless it is loaded as a single picture.
Ref<Texture> twoTone(uint32_t left, uint32_t right, int w = 16, int h = 16, bool single = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With the default width of 16, columns 0 to 7 take the left colour and 8 to 15 the
            // right.
            uint32_t c = x < w / 2 ? left : right;
            px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c >> 16, c >> 8, c, 255);
        }
    // The choice decides batching: pictures loaded singly can share a page and so a draw call,
    // while ownPage gives each its own source.
    auto t = single ? Texture::fromSurface(s, "twoTone") : Texture::ownPage(s, "twoTone");
    SDL_FreeSurface(s);
    return t;
}

// A fresh set for each test that needs one. a and b have separate sources, singleA and singleB go
// to the shared pages, and the atlas cuts a into its two 8-pixel halves. atlas is built from a, so
// a must be declared first.
struct Textures {
    Ref<Texture> a = twoTone(0xFF0000, 0x00FF00);
    Ref<Texture> b = twoTone(0x0000FF, 0xFFFFFF);
    Ref<Texture> singleA = twoTone(0xFF0000, 0x00FF00, 16, 16, true);
    Ref<Texture> singleB = twoTone(0x0000FF, 0xFFFFFF, 16, 16, true);
    Ref<TextureAtlas> atlas = makeRef<TextureAtlas>(a);
    Textures() {
        atlas->addRegion("left", {0, 0, 8, 16});
        atlas->addRegion("right", {8, 0, 8, 16});
    }
};

// build fills the stage, and calls is the number of draw calls that scene must cost.
struct DrawCase {
    const char* name;
    std::function<void(Sprite&, Textures&)> build;
    int calls;
};
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawCalls : public ::testing::TestWithParam<DrawCase> {};

// Output and stage have the same size, so the scale is 1 and the positions in the cases are output
// pixels. The count is checked twice, in what the backend received and in the painter's own
// counter, so the two cannot drift apart.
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

// addChild hands back the child, so the position is set on the new image and not on the parent.
void add(Sprite& s, Ref<Texture> t, double x = 0, double y = 0) {
    s.addChild(makeRef<Image>(std::move(t)))->setPosition(x, y);
}

INSTANTIATE_TEST_SUITE_P(
    Render, DrawCalls,
    ::testing::Values(DrawCase{"interleavedTexturesCostOneCallEach",
                               [](Sprite& s, Textures& t) {
                                   // The four lie on top of one another at 0,0, so none can be
                                   // moved back into an earlier batch without changing what is on
                                   // top.
                                   for (int i = 0; i < 4; ++i) add(s, i % 2 ? t.b : t.a);
                               },
                               4},
                      DrawCase{"regionsOfOneAtlasShareACall",
                               [](Sprite& s, Textures& t) {
                                   for (int i = 0; i < 4; ++i)
                                       add(s, t.atlas->texture(i % 2 ? "left" : "right"));
                                   // The whole picture has the same source as its regions, so it
                                   // joins their call too.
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
                                   // The images share a texture and a position, so the sampling
                                   // mode alone forces the breaks before and after this one.
                                   auto smooth = makeRef<Image>(t.a);
                                   smooth->setSmoothing(true);
                                   s.addChild(smooth);
                                   add(s, t.a);
                               },
                               3},
                      DrawCase{"blendModeSplitsAndIsInherited",
                               [](Sprite& s, Textures& t) {
                                   auto glow = makeRef<Sprite>();
                                   // Set on the parent only; both children take it over and share
                                   // one call, after the call for the plain image.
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
                                   // The clip applies to the sprite's children, so the same
                                   // texture needs one call before it, one inside and one after.
                                   clipped->setClipRect(Rectangle{0, 0, 50, 50});
                                   add(*clipped, t.a);
                                   s.addChild(clipped);
                                   add(s, t.a);
                               },
                               3},
                      DrawCase{"emptyClipDrawsNothing",
                               [](Sprite& s, Textures& t) {
                                   auto clipped = makeRef<Sprite>();
                                   // A clip of no width leaves nothing to draw, whatever its
                                   // height.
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
                                   // What a tween that divided by zero would leave.
                                   add(s, t.a);
                                   // NaN compares false with everything, so a test such as alpha
                                   // <= 0 would let it through.
                                   s.getChildAt(2)->setAlpha(std::nan(""));
                               },
                               0},
                      DrawCase{"picturesLoadedOneByOneShareAPage",
                               [](Sprite& s, Textures& t) {
                                   for (int i = 0; i < 4; ++i)
                                       add(s, i % 2 ? t.singleB : t.singleA);
                               },
                               1},
                      DrawCase{"plainQuadsTakeTheWhiteOfThePageBeside",
                               [](Sprite& s, Textures& t) {
                                   // This quad comes before any texture, yet it must join the call
                                   // of the image that follows. The next quad uses the same white
                                   // block, and the last one, lying over b, uses the white of b's
                                   // source. That makes one call for a and one for b.
                                   s.addChild(makeRef<Quad>(10, 10, 0x123456));
                                   add(s, t.a);
                                   s.addChild(makeRef<Quad>(10, 10, 0x654321));
                                   add(s, t.a);
                                   add(s, t.b, 100);
                                   s.addChild(makeRef<Quad>(10, 10, 0x654321))->setX(100);
                               },
                               2},
                      DrawCase{"aQuadJoinsAnEarlierBatchWhenNothingSinceLiesUnderIt",
                               [](Sprite& s, Textures& t) {
                                   // The images are 16 wide and 20 apart, so none overlap. The
                                   // third can join the first's batch past the second, and the six
                                   // end up in two calls.
                                   for (int i = 0; i < 6; ++i) add(s, i % 2 ? t.b : t.a, i * 20);
                               },
                               2},
                      DrawCase{"aQuadOverWhatWasDrawnSinceStaysAfterIt",
                               [](Sprite& s, Textures& t) {
                                   add(s, t.a);
                                   // This one covers 8 to 24 and the last image 20 to 36. They
                                   // overlap, so the last may not move back into the first batch
                                   // and costs the third call.
                                   add(s, t.b, 8);   // over the first
                                   add(s, t.a, 50);  // clear of both: joins the first
                                   add(s, t.a, 20);  // over the second
                               },
                               3},
                      DrawCase{"quadsOutsideTheOutputOrTheClipAreLeftOut",
                               [](Sprite& s, Textures& t) {
                                   // Covers -16 to 0 and so just touches the left edge, as the
                                   // next one touches the bottom edge at 1136. Touching does not
                                   // count as visible.
                                   add(s, t.a, -16);
                                   add(s, t.a, 0, 1136);
                                   auto clipped = makeRef<Sprite>();
                                   clipped->setClipRect(Rectangle{0, 0, 50, 50});
                                   add(*clipped, t.b, 60);
                                   s.addChild(clipped);
                               },
                               0},
                      DrawCase{"quadBatchIsOneCall",
                               [](Sprite& s, Textures& t) {
                                   auto batch = makeRef<QuadBatch>();
                                   for (int i = 0; i < 10; ++i) {
                                       // The image lives for one pass of the loop, so the batch
                                       // must keep what it needs to draw the quad later.
                                       Image img(t.a);
                                       img.setX(i * 20);
                                       batch->addQuad(img);
                                   }
                                   s.addChild(batch);
                               },
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

// Height limits the scale: 568/1136 is 0.5, against 400/640 = 0.625. The stage is then 320 wide
// with bars of 40 on both sides, so an output pixel is at x = 40 + stage x / 2 and y = stage y /
// 2. The sample at 40 + 110, for instance, is stage x 220, in the red half of the plain image,
// which spans 200 to 280.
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
    // A negative scale draws leftwards from x = 520, so the texture's red half lands on 440 to 520
    // and the green half on 360 to 440.
    mirrored->setScaleX(-10);
    mirrored->setScaleY(10);
    stage->addChild(mirrored);
    auto clipped = makeRef<Sprite>();
    clipped->setClipRect(Rectangle{0, 400, 50, 50});
    // The quad is 200 wide and the clip 50. The last sample below is at stage x 80, inside the
    // quad but outside the clip, so the stage colour must show there.
    clipped->addChild(makeRef<Quad>(200, 200, 0x00FFFF))->setY(400);
    stage->addChild(clipped);

    // Half size, with room left and right: the stage is centred.
    auto out = SdlOutput::headless(400, 568);
    ASSERT_TRUE(out);
    std::string path = std::string(TB_BINARY_DIR) + "/screenshots/unit_display_fit.png";
    ASSERT_TRUE(out->screenshot(*stage, path));
    // Reading the file back covers the saved PNG as well as the drawing.
    platform::testing::Picture shot(path);
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 400);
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

// The stage's colour reaches every edge of its fitted area and stops there; what lies beside
// a stage of another shape than the output stays black.
TEST(HeadlessOutput, TheStageFillsItsAreaAndOnlyTheBarsBesideItAreBlack) {
    auto stage = makeRef<Stage>(640, 1136);
    stage->setColor(0x336699);
    // The sizes cover an exact fit, an exact half, bars above and below, bars at the sides, and
    // scales that are not whole numbers.
    for (auto [w, h] : {std::pair{640, 1136},
                        {320, 568},
                        {640, 1500},
                        {1000, 1136},
                        {1536, 2048},
                        {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto out = SdlOutput::headless(w, h);
        ASSERT_TRUE(out);
        Viewport vp = out->viewport(*stage);
        // left, top, right and bottom are the first and last pixels of the fitted area, hence the
        // -1 below. On 640x1500 the scale is 1 and the offset (1500 - 1136) / 2 = 182, so the
        // stage covers rows 182 to 1317.
        int left = int(std::lround(vp.offsetX)), top = int(std::lround(vp.offsetY));
        int right = left + int(std::lround(640 * vp.scale)) - 1;
        int bottom = top + int(std::lround(1136 * vp.scale)) - 1;
        int midX = (left + right) / 2, midY = (top + bottom) / 2;
        for (auto [x, y] : {std::pair{left, top},
                            {right, bottom},
                            {left, bottom},
                            {right, top},
                            {midX, top},
                            {midX, bottom},
                            {left, midY},
                            {right, midY}})
            EXPECT_EQ(out->pixel(*stage, x, y), 0x336699u) << x << "," << y;
        for (auto [x, y] : {std::pair{left - 1, midY},
                            {right + 1, midY},
                            {midX, top - 1},
                            {midX, bottom + 1},
                            {0, 0},
                            {w - 1, h - 1}}) {
            // Not each output has bars on each side, so a point counts only if it lies beside the
            // stage and still on the output. On 640x1136 none of the six does.
            bool outside = x < left || x > right || y < top || y > bottom;
            if (outside && x >= 0 && y >= 0 && x < w && y < h) {
                EXPECT_EQ(out->pixel(*stage, x, y), 0x000000u) << x << "," << y;
            }
        }
    }
}

// Pictures put on a shared page while a frame is drawn (as text does with new glyphs) until
// the page has grown once.
class PageGrower : public DisplayObject {
public:
    // Holds a plain pointer, so something else must keep the page alive; in the test below the
    // picture does.
    explicit PageGrower(TextureSource* page) : page_(page) {}
    void render(Painter&) const override {
        // The height is taken once per render and compared after each new picture. The limit of 64
        // ends the loop if the page never grows, for instance when pictures go to another page.
        // Once grown_ is set, later frames add nothing.
        for (int height = page_->height(); !grown_ && kept_.size() < 64;) {
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, 500, 500, 32, SDL_PIXELFORMAT_RGBA32);
            // Keeps the texture so that its place on the page stays in use while more are added.
            kept_.push_back(Texture::fromSurface(s));
            SDL_FreeSurface(s);
            grown_ = page_->height() != height;
        }
    }
    bool grown() const { return grown_; }

private:
    TextureSource* page_;
    // render is const, so what it collects during a frame has to be mutable.
    mutable std::vector<Ref<Texture>> kept_;
    mutable bool grown_ = false;
};

TEST(HeadlessOutput, PicturesDrawnBeforeTheirPageGrowsInTheSameFrameStayRight) {
    auto stage = makeRef<Stage>(64, 64);
    auto out = SdlOutput::headless(64, 64);
    ASSERT_TRUE(out);
    auto picture = twoTone(0xFF0000, 0x00FF00, 16, 16, true);
    auto image = makeRef<Image>(picture);
    stage->addChild(image);
    auto plain = makeRef<Quad>(8, 8, 0xFFFF00);
    plain->setX(30);
    stage->addChild(plain);
    // Draws once before the growth, so the output has already used the page at its old height.
    EXPECT_EQ(out->pixel(*stage, 2, 2), 0xFF0000u);
    // The shared pages carry whatever earlier tests put on them. The growth can be forced only
    // while there is a single page and it is not too tall already.
    if (picture->source()->height() >= TexturePages::shared().largestSide() * 2 ||
        TexturePages::shared().pageSizes().size() != 1)
        GTEST_SKIP() << "the shared pages are not a single page with room to grow";
    auto grower = makeRef<PageGrower>(picture->source());
    // Added last, so the image and the quad have been handed to the painter before the page grows.
    // Texture coordinates scaled by the old height would then point at the wrong rows.
    stage->addChild(grower);
    // The frame in which the page grows.
    std::string path = std::string(TB_BINARY_DIR) + "/screenshots/unit_page_growth.png";
    ASSERT_TRUE(out->screenshot(*stage, path));
    ASSERT_TRUE(grower->grown());
    platform::testing::Picture shot(path);
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.rgb(2, 2), 0xFF0000u);
    EXPECT_EQ(shot.rgb(12, 12), 0x00FF00u);
    // The plain quad is checked as well because it can take its colour from the page's white
    // block, which must also still be found after the growth.
    EXPECT_EQ(shot.rgb(33, 3), 0xFFFF00u);
}

// The pixel counterpart of the batching cases: quads may join earlier batches, but the picture
// must look as if they were drawn in the order they were added.
TEST(HeadlessOutput, BatchingKeepsWhatIsOnTopOnTop) {
    Textures t;
    auto stage = makeRef<Stage>(640, 1136);
    auto scaled = [&](Ref<Texture> tex, double x) {
        auto img = makeRef<Image>(std::move(tex));
        // Four times 16 makes each image 64 pixels wide and each half 32.
        img->setScale(4);
        img->setX(x);
        stage->addChild(img);
    };
    scaled(t.a, 0);    // red | green, 0..64
    scaled(t.b, 40);   // blue | white, 40..104
    scaled(t.a, 110);  // clear of the first two: joins the first
    scaled(t.a, 90);   // red over the white of the second: must stay on top
    stage->addChild(makeRef<Quad>(10, 10, 0xFFFF00))->setPosition(44, 4);  // over the blue
    auto out = SdlOutput::headless(640, 1136);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->pixel(*stage, 20, 20), 0xFF0000u);
    EXPECT_EQ(out->pixel(*stage, 60, 20), 0x0000FFu);
    EXPECT_EQ(out->pixel(*stage, 48, 8), 0xFFFF00u);
    // The fourth image covers 90 to 154 and its red half 90 to 122. Had it joined the first batch,
    // the white of the second, which runs from 72 to 104, would show here.
    EXPECT_EQ(out->pixel(*stage, 95, 20), 0xFF0000u);
    EXPECT_EQ(out->pixel(*stage, 150, 20), 0x00FF00u);
    // The first and third images share a call, the second has one and the fourth has one. The
    // yellow quad needs none of its own.
    EXPECT_EQ(out->lastDrawCalls(), 3);
}

}  // namespace
