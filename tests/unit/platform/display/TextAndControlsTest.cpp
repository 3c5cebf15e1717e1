/*
 * Exercises text fields, buttons and movie clips through what they report and through the draw
 * calls they cause. Text is laid out with real fonts, and drawing goes to a recording backend
 * whose calls can be counted and measured, so no window is needed. Buttons are driven by touch
 * phases sent to a stage, and clips by advancing time in steps. The text tests share the font
 * registry and therefore reset it around each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Juggler.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RecordingBackend.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;

namespace {

const char* koreanFont = "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf";
const char* japaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Gives each text test the same two families, with ko registered first; the fallback test relies
// on that order being fixed. A missing font file stops the test before its body runs.
class Text : public ::testing::Test {
protected:
    void SetUp() override {
        FontRegistry::reset();
        ASSERT_TRUE(FontRegistry::registerFont("ko", koreanFont));
        ASSERT_TRUE(FontRegistry::registerFont("ja", japaneseFont));
    }
    void TearDown() override { FontRegistry::reset(); }
};

struct WrapCase {
    const char* name;
    const char* family;
    std::string text;
    double width;
    bool wrap;
    std::vector<std::string> lines;  // empty: only check that there are several, none too wide
};
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the font fixture with the parameter interface, since TestWithParam would bring in a
// second Test base.
class Wrapping : public Text, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksLinesToTheBox) {
    const auto& c = GetParam();
    TextField field(c.width, 400, c.text, c.family, 20);
    field.setWordWrap(c.wrap);
    if (!c.lines.empty()) {
        EXPECT_EQ(field.lines(), c.lines);
    } else {
        // Exact breaks would depend on the font's glyph widths, so the long cases check only what
        // holds for any font: several lines, none wider than the box.
        EXPECT_GT(field.lines().size(), 2u);
        EXPECT_LE(field.textBounds().width, c.width);
        std::string joined;
        // Joining without separators works because these texts have no spaces; a space at a break
        // is dropped and would be missing here.
        for (auto& l : field.lines()) joined += l;
        EXPECT_EQ(joined, c.text);  // breaking between characters loses none
    }
}

// At 70 wide each word fits but the pair does not, so the break falls at the space and the space
// belongs to neither line. A carriage return with its newline counts as one break, and two
// newlines in a row leave an empty line between them.
INSTANTIATE_TEST_SUITE_P(
    Layout, Wrapping,
    ::testing::Values(
        WrapCase{"fitsOnOneLine", "ko", "Hello world", 400, true, {"Hello world"}},
        WrapCase{"breaksAtTheSpace", "ko", "Hello world", 70, true, {"Hello", "world"}},
        WrapCase{"keepsLineBreaks", "ko", "one\ntwo\r\nthree", 400, true, {"one", "two", "three"}},
        WrapCase{"keepsEmptyLines", "ja", "a\n\nb", 400, true, {"a", "", "b"}},
        WrapCase{"noWrapKeepsTheLongLine", "ko", "Hello world", 70, false, {"Hello world"}},
        WrapCase{"koreanBreaksBetweenSyllables",
                 "ko",
                 "프로젝트를시작하면돈과명성을얻습니다",
                 100,
                 true,
                 {}},
        WrapCase{"japaneseBreaksBetweenCharacters",
                 "ja",
                 "プロジェクトを始めるとお金と名声がもらえます",
                 100,
                 true,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, ShrinksToFitAndAligns) {
    TextField big(100, 30, "사원을 고용하세요", "ko", 40);
    // The asked size stays 40; only the used size shrinks, until the text fits both the width and
    // the height of the box.
    big.setAutoScale(true);
    EXPECT_LT(big.usedFontSize(), 40);
    EXPECT_LE(big.textBounds().width, 100);
    EXPECT_LE(big.textBounds().bottom(), 30);

    TextField field(300, 100, "abc", "ko", 20);
    field.setHAlign(HAlign::Left);
    field.setVAlign(VAlign::Top);
    // Left and top start exactly at the box's edge, while the right, bottom and centre checks
    // allow one unit of difference.
    EXPECT_EQ(field.textBounds().x, 0);
    EXPECT_EQ(field.textBounds().y, 0);
    field.setHAlign(HAlign::Right);
    field.setVAlign(VAlign::Bottom);
    EXPECT_NEAR(field.textBounds().right(), 300, 1);
    EXPECT_NEAR(field.textBounds().bottom(), 100, 1);
    field.setHAlign(HAlign::Center);
    EXPECT_NEAR(field.textBounds().x + field.textBounds().width / 2, 150, 1);
}

TEST_F(Text, DrawnAtTheOutputScaleAfterAnyQuery) {
    auto stage = makeRef<Stage>();
    auto field = makeRef<TextField>(100, 30, "one", "ko", 20);
    stage->addChild(field);
    platform::render::RecordingBackend backend;
    platform::render::Painter painter(backend);
    // The same field is drawn at two output scales, with new text each time, so glyphs prepared
    // for one scale or text cannot pass for the other.
    for (double scale : {1.0, 2.0}) {
        field->setText(scale == 1 ? "two" : "three");
        // The query forces a layout before the painter's scale is known; drawing must still
        // produce glyphs for the output and not settle for what the query prepared.
        EXPECT_GT(field->textBounds().width, 0);  // a query between change and drawing
        painter.renderStage(*stage, platform::render::Viewport::fit(640, 1136, int(640 * scale),
                                                                    int(1136 * scale)));
        // One field gives one call, and the list holds only the latest rendering, or the second
        // pass would find two.
        ASSERT_EQ(backend.calls().size(), 1u) << scale;
        // Glyphs of the output's size, spanning the laid-out line at that scale.
        EXPECT_NEAR(backend.calls()[0].bounds.w, field->textBounds().width * scale, 3 * scale);
        EXPECT_GT(backend.calls()[0].bounds.h, field->usedFontSize() * scale / 2);
        // The glyphs are already made at the output's size, so they are drawn one to one.
        EXPECT_FALSE(backend.calls()[0].smoothing);
    }
}

TEST_F(Text, FieldsDrawTheirGlyphsFromSharedPagesCutAtTheirBoxes) {
    auto stage = makeRef<Stage>();
    auto first = makeRef<TextField>(200, 40, "사원을 고용하세요", "ko", 20, 0xFF0000);
    auto second = makeRef<TextField>(200, 40, "ほかの言葉", "ja", 20, 0x0000FF, true);
    second->setY(100);
    // Too long for its box on one line, and too tall: cut on the right and at the bottom.
    auto cut = makeRef<TextField>(60, 12, "a long line of text", "ko", 20);
    cut->setWordWrap(false);
    cut->setHAlign(HAlign::Left);
    cut->setPosition(300, 300);
    for (auto& f : {first, second, cut}) stage->addChild(f);
    // A 16 x 16 surface made only to give the picture a texture page of its own, apart from the
    // glyph pages. It stays this test's to free, which happens as soon as the texture is made.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    auto picture = makeRef<Image>(Texture::ownPage(s));
    SDL_FreeSurface(s);
    picture->setPosition(0, 200);
    // Goes between the first field and the second in child order. It overlaps none of the fields,
    // so the text on both sides of it can still be drawn in one call.
    stage->addChildAt(picture, 1);
    platform::render::RecordingBackend backend;
    platform::render::Painter painter(backend);
    painter.renderStage(*stage, platform::render::Viewport::fit(640, 1136, 640, 1136));
    // Three fields and a picture make two calls: all the text together, then the picture.
    ASSERT_EQ(backend.calls().size(), 2u);
    const auto& text = backend.calls()[0];
    EXPECT_NE(text.texture, picture->texture()->source());
    // Eight Korean characters without the space, five Japanese ones, and at least one glyph from
    // the cut line.
    EXPECT_GE(text.quads, 8 + 5 + 1);  // every character drawn, some of the cut line
    // The cut field's glyphs alone, drawn on their own.
    first->setVisible(false);
    second->setVisible(false);
    painter.renderStage(*stage, platform::render::Viewport::fit(640, 1136, 640, 1136));
    // With the other fields hidden the picture comes first, as it precedes the cut field in child
    // order, and the cut text is the second call.
    ASSERT_EQ(backend.calls().size(), 2u);
    const SDL_FRect& box = backend.calls()[1].bounds;
    // The box runs from 300 to 360 across and ends at 312 below; the extra 0.01 allows for
    // rounding in the floats.
    EXPECT_GE(box.x, 300);
    EXPECT_LE(box.x + box.w, 360.01);
    EXPECT_LE(box.y + box.h, 312.01);
    // The line must reach close to the right edge: text that was left out, instead of being cut
    // there, would fail here.
    EXPECT_GT(box.w, 50);
}

TEST_F(Text, UnknownFamilyFallsBackAndNoFontShowsAPlaceholder) {
    // Each capture has to be read back before the next one starts, so the two halves of this test
    // use one each.
    testing::internal::CaptureStderr();
    TextField field(200, 40, "text", "zz", 20);
    EXPECT_EQ(field.lines().size(), 1u);  // laid out with the first family
    // A second layout with the same unknown family, to show that the report is not repeated.
    field.setText("again");
    field.lines();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"zz\""), std::string::npos);
    // The first and the last place where the name occurs are the same, so it occurs once.
    EXPECT_EQ(err.find("\"zz\""), err.rfind("\"zz\""));  // reported once
    // Kept for tests to fail on; an empty name, which asks for the default, is no mistake.
    TextField(200, 40, "text", "", 20).lines();
    EXPECT_EQ(FontRegistry::missingFamilies(), std::vector<std::string>{"zz"});

    // Removes the working fonts, so the failed registration below leaves the field with no font to
    // fall back on.
    FontRegistry::reset();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(FontRegistry::registerFont("ko", "/nonexistent/font.ttf"));
    auto stage = makeRef<Stage>();
    stage->addChild(makeRef<TextField>(200, 40, "text", "ko", 20));
    platform::render::RecordingBackend backend;
    platform::render::Painter painter(backend);
    painter.renderStage(*stage, platform::render::Viewport::fit(640, 1136, 640, 1136));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/font.ttf"),
              std::string::npos);
    ASSERT_EQ(backend.calls().size(), 1u);  // the box
    // Without a font there are no glyphs; a single quad stands in for the whole text.
    EXPECT_EQ(backend.calls()[0].quads, 1);
}

// Bold text takes the family's own bold face where one is registered, which is wider than
// the regular face and is not thickened again.
TEST_F(Text, BoldTextTakesTheFamilysBoldFace) {
    const std::string boldFace = "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf";
    TextField regular(400, 40, "Bold 0%", "ko", 20);
    TextField thickened(400, 40, "Bold 0%", "ko", 20, 0, true);
    // Read before the bold face is registered, because the same request for bold text resolves
    // differently afterwards.
    const double thickWidth = thickened.textBounds().width;
    EXPECT_GT(thickWidth, regular.textBounds().width);
    ASSERT_TRUE(FontRegistry::registerFont("ko-bold", boldFace));
    TextField bold(400, 40, "Bold 0%", "ko", 20, 0, true);
    EXPECT_NE(bold.textBounds().width, thickWidth) << "the bold face, not the regular thickened";
    // Asking for ko in bold and for ko-bold in regular must give the very same font, so the bold
    // face is not thickened on top.
    EXPECT_EQ(FontRegistry::font("ko", 20, true), FontRegistry::font("ko-bold", 20, false));
    // The bold request made before ko-bold was registered does not count as a missing family.
    EXPECT_TRUE(FontRegistry::missingFamilies().empty());
}

// A button at (100, 100) on a stage, with a listener on its parent counting taps.
struct ButtonScene {
    Ref<Stage> stage = makeRef<Stage>();
    Ref<Sprite> panel = makeRef<Sprite>();
    Ref<Button> button = makeRef<Button>(Texture::placeholder(), "OK");
    int triggered = 0;
    ButtonScene() {
        button->setPosition(100, 100);
        // The placeholder is 16 units wide, and 16 * 4 = 64, so points from 100 up to 164 are on
        // the button.
        button->setScale(4);  // 64 x 64
        panel->addChild(button);
        stage->addChild(panel);
        // Listens on the panel and not on the button, so a trigger is counted only if it bubbles.
        // It captures this scene's address, so a ButtonScene must not be copied or moved.
        panel->addEventListener(Event::TRIGGERED, [this](Event&) { ++triggered; });
    }
    void press(Point p) { stage->touch(TouchPhase::Began, p); }
    void move(Point p) { stage->touch(TouchPhase::Moved, p); }
    void release(Point p) { stage->touch(TouchPhase::Ended, p); }
};

TEST(Button, ATapTriggersAndBubbles) {
    ButtonScene s;
    double upWidth = s.button->width();
    s.press({110, 110});
    EXPECT_TRUE(s.button->isDown());
    // While it is down the button shrinks to nine tenths of its width, and the release must
    // restore it exactly, leaving no trace of the scaling.
    EXPECT_NEAR(s.button->width(), upWidth * 0.9, 1e-9);
    // Let go at another point than the press, but still on the button, which counts as a tap.
    s.release({150, 150});
    EXPECT_EQ(s.triggered, 1);
    EXPECT_FALSE(s.button->isDown());
    EXPECT_NEAR(s.button->width(), upWidth, 1e-9);
}

TEST(Button, NoTriggerWhenLeftCoveredDisabledOrCancelled) {
    {
        ButtonScene s;  // moved off and let go off it
        s.press({110, 110});
        s.move({300, 300});
        // Already up while the finger is still held, before any release.
        EXPECT_FALSE(s.button->isDown());
        s.release({300, 300});
        EXPECT_EQ(s.triggered, 0);
    }
    {
        ButtonScene s;  // a quad over it takes the touch
        // Added to the stage after the panel, so it lies on top and covers the button completely.
        s.stage->addChild(makeRef<Quad>(640, 640));
        s.press({110, 110});
        s.release({110, 110});
        EXPECT_EQ(s.triggered, 0);
    }
    {
        ButtonScene s;
        s.button->setEnabled(false);
        s.press({110, 110});
        s.release({110, 110});
        EXPECT_EQ(s.triggered, 0);
        // Being disabled also shows: the button is drawn at half its opacity.
        EXPECT_DOUBLE_EQ(s.button->alpha(), 0.5);
    }
    {
        ButtonScene s;  // a scroll container takes over the drag
        s.press({110, 110});
        s.stage->claimTouch(s.panel.get());
        // The claim alone puts the button up again; the release that follows belongs to the panel
        // and cannot trigger it.
        EXPECT_FALSE(s.button->isDown());
        s.release({110, 110});
        EXPECT_EQ(s.triggered, 0);
    }
}

TEST(Button, HitAreaAndDownPicture) {
    auto stage = makeRef<Stage>();
    auto area = makeRef<Button>(80, 40);
    area->setName("area");
    stage->addChild(area);
    // The area takes touches from 0 up to 80 by 40, so (79, 39) is inside, and x = 81 falls
    // through to the stage.
    EXPECT_EQ(stage->hitTest({79, 39}), area.get());
    EXPECT_EQ(stage->hitTest({81, 10}), stage.get());

    auto down = Texture::placeholder();
    auto pictured = makeRef<Button>(Texture::placeholder(), "", down);
    pictured->setY(200);
    stage->addChild(pictured);
    // Inside the 16 x 16 picture, which starts at y = 200.
    stage->touch(TouchPhase::Began, {5, 205});
    EXPECT_TRUE(pictured->isDown());
    EXPECT_DOUBLE_EQ(pictured->width(), 16);  // a down picture replaces the shrinking
    EXPECT_NE(pictured->describe().find("Button"), std::string::npos);
}

// After the given seconds at fps, frame is the index shown, completes the number of COMPLETE
// events heard so far, and playing whether the clip still runs.
struct ClipCase {
    const char* name;
    double fps;
    bool loop;
    double seconds;
    int frame;
    int completes;
    bool playing;
};
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class MovieClipTiming : public ::testing::TestWithParam<ClipCase> {};

TEST_P(MovieClipTiming, ShowsTheFrameDueAtEachFps) {
    const auto& c = GetParam();
    std::vector<Ref<Texture>> frames(4, Texture::placeholder());
    auto clip = makeRef<MovieClip>(frames, c.fps);
    clip->setLoop(c.loop);
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    // Adding a half before the cut to int rounds to the nearest step, so a product just under a
    // whole number, such as 11.999, still gives 12 steps.
    int steps = int(c.seconds * 60 + 0.5);
    for (int i = 0; i < steps; ++i) clip->advanceTime(1.0 / 60);
    EXPECT_EQ(clip->currentFrame(), c.frame);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(clip->isPlaying(), c.playing);
}

// With four frames, 12 fps for 0.5 s moves on 6 frames: one full round and frame 2, with one
// COMPLETE. At 24 fps it is 12 frames, three rounds, and the last change falls exactly on the
// final step, so small errors in the summed steps must not hold it back. Without looping the clip
// stays on frame 3 and completes once, however long it is advanced.
INSTANTIATE_TEST_SUITE_P(Anim, MovieClipTiming,
                         ::testing::Values(ClipCase{"fps1FirstSecond", 1, true, 0.5, 0, 0, true},
                                           ClipCase{"fps1ThirdFrame", 1, true, 2.5, 2, 0, true},
                                           ClipCase{"fps12Loops", 12, true, 0.5, 2, 1, true},
                                           ClipCase{"fps24ExactEdge", 24, true, 0.5, 0, 3, true},
                                           ClipCase{"fps30", 30, true, 0.2, 2, 1, true},
                                           ClipCase{"fps60EveryStep", 60, true, 0.05, 3, 0, true},
                                           ClipCase{"noLoopStopsOnTheLastFrame", 12, false, 2.0, 3,
                                                    1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MovieClip, FpsChangeKeepsTheFrameAndStopRewinds) {
    std::vector<Ref<Texture>> frames(4, Texture::placeholder());
    auto clip = makeRef<MovieClip>(frames, 10);
    clip->advanceTime(0.15);  // halfway into frame 1
    // At 10 fps a frame lasts 0.1 s, so 0.05 s of frame 1 has passed. The new rate keeps that
    // half, which leaves half of 0.05 s, or 0.025 s, to go.
    clip->setFps(20);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->advanceTime(0.025);  // the other half at the new rate
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->pause();
    clip->advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Unlike pause, which kept frame 2, stop goes back to the first frame.
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());

    auto juggled = makeRef<MovieClip>(frames, 10);
    platform::anim::Juggler juggler;
    juggler.add(juggled);
    // One large step of 2.5 frames must land on frame 2, not move on by a single frame.
    juggler.advanceTime(0.25);
    EXPECT_EQ(juggled->currentFrame(), 2);
    // The test still holds the clip, so it is the dispose that empties the juggler, not the last
    // reference going.
    juggled->dispose();  // leaves the juggler
    EXPECT_EQ(juggler.size(), 0);
}

}  // namespace
