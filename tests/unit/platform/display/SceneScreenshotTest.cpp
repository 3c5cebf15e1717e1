/*
 * Builds one stage by hand, with quads, textures, text fields, a button and a clipped sprite, and
 * renders it without a window into a PNG. The test fails when a font, the output or the writing of
 * the picture fails; it compares no pixels, so the look is left to the reader. Children are drawn
 * in the order they are added, so backgrounds go in before what lies on them.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "platform/display/Button.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/SdlOutput.hpp"

using namespace platform::display;
using platform::core::makeRef;

namespace {

// A small scene of quads, pictures and Korean and Japanese text, written to
// build/screenshots/display_scene.png for a person to look at.
TEST(SceneScreenshot, QuadsImagesAndBothEditionsText) {
    FontRegistry::reset();
    ASSERT_TRUE(
        FontRegistry::registerFont("ko", "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf"));
    ASSERT_TRUE(
        FontRegistry::registerFont("ja", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));

    auto stage = makeRef<Stage>(640, 1136);
    stage->setColor(0xE8E2D0);
    auto bar = makeRef<Quad>(640, 90, 0x3D7CAF);
    stage->addChild(bar);
    auto title = makeRef<TextField>(640, 90, "탈로우 브룩 주식회사", "ko", 40, 0xFFFFFF, true);
    stage->addChild(title);

    for (int i = 0; i < 5; ++i) {
        auto tile = makeRef<Quad>(100, 100, 0x40A040 + i * 0x202000);
        // The last tile starts at 30 + 4 * 120 = 510 and ends at 610, inside the 640 wide stage.
        tile->setPosition(30 + i * 120, 130);
        // Runs from 1.0 down to 0.4, so blending with the stage colour shows in steps.
        tile->setAlpha(1.0 - i * 0.15);
        stage->addChild(tile);
    }
    auto checker = makeRef<Image>(Texture::placeholder());
    checker->setPosition(40, 280);
    checker->setScale(8);  // stays sharp: no smoothing
    stage->addChild(checker);
    auto turned = makeRef<Image>(Texture::placeholder());
    // Half of the 16 x 16 placeholder: the picture turns about its middle, and its position names
    // that middle. 344 is also the middle of the checker beside it, 280 + 128 / 2.
    turned->setPivotX(8);
    turned->setPivotY(8);
    turned->setPosition(400, 344);
    turned->setScale(6);
    turned->setRotation(std::numbers::pi / 6);
    turned->setColor(0x80FFFF);
    stage->addChild(turned);

    auto korean = makeRef<TextField>(560, 150,
                                     "프로젝트를 시작하면 돈과 명성을 얻습니다.\n직원을 고용하고 "
                                     "사무실을 넓히세요!",
                                     "ko", 28, 0x202020);
    korean->setPosition(40, 440);
    korean->setHAlign(HAlign::Left);
    stage->addChild(korean);
    auto japanese = makeRef<TextField>(560, 150,
                                       "プロジェクトを始めるとお金と名声がもらえます。"
                                       "社員を雇ってオフィスを広げましょう！",
                                       "ja", 28, 0x802020);
    japanese->setPosition(40, 600);
    stage->addChild(japanese);
    auto fitted = makeRef<TextField>(200, 40, "자동으로 작아지는 긴 글자입니다", "ko", 40);
    fitted->setAutoScale(true);
    fitted->setPosition(40, 780);
    // A white quad with the field's own box, added first so that it lies behind and shows whether
    // the shrunken text stays inside.
    stage->addChild(makeRef<Quad>(200, 40, 0xFFFFFF))->setPosition(40, 780);
    stage->addChild(fitted);

    auto button = makeRef<Button>(220, 70);
    // Index 0 puts the quad under the button's label.
    button->addChildAt(makeRef<Quad>(220, 70, 0xD06030), 0);
    button->textField().setFontName("ja");
    button->textField().setFontSize(30);
    button->textField().setColor(0xFFFFFF);
    button->setText("はい");
    button->setPosition(380, 770);
    stage->addChild(button);

    auto clipped = makeRef<Sprite>();
    // The sprite stays at the origin, so its clip reads as stage coordinates.
    clipped->setClipRect(Rectangle{40, 900, 560, 60});
    auto band = makeRef<Quad>(700, 200, 0x6040A0);
    band->setPosition(0, 880);
    // The tilted band still covers the whole clip, so an upright 560 x 60 box should be all that
    // shows.
    band->setRotation(-0.1);
    clipped->addChild(band);
    stage->addChild(clipped);

    auto out = platform::render::SdlOutput::headless(640, 1136);
    ASSERT_TRUE(out);
    std::string path = std::string(TB_BINARY_DIR) + "/screenshots/display_scene.png";
    EXPECT_TRUE(out->screenshot(*stage, path));
    // Leaves no fonts behind for later tests in the same process.
    FontRegistry::reset();
}

}  // namespace
