/*
 * Checks what the theme and the built-in pictures share and what they make anew. A button skin is
 * kept once, while each button and label made from the theme is a separate object. EmbedAssets
 * keeps a texture under its name until it is disposed of, and gives a placeholder for names it
 * does not know. Both keep static state, so each fixture resets its own after every test.
 */
#include "game/utils/theme/BaseTheme.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/utils/EmbedAssets.hpp"
#include "game/utils/theme/LabelHelper.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::BaseTheme;
using game::EmbedAssets;
using game::LabelHelper;
using platform::core::Ref;
using platform::display::TextField;
using platform::display::Texture;

class ThemeTest : public ::testing::Test {
protected:
    // Runs before the scene member is destroyed, so the theme is reset while the asset store still
    // exists.
    void TearDown() override { BaseTheme::reset(); }
    sharedui::SharedUiScene scene{{"graphics"}};
};

TEST_F(ThemeTest, EachSkinIsItsPictureMadeOnceAndStretchesOnlyItsMiddle) {
    // The read function returns a reference, which lets the test compare addresses and not just
    // contents.
    struct Skin {
        const BaseTheme::ButtonSkin& (*read)();
        const char* picture;
    };
    for (const Skin& skin : {Skin{BaseTheme::defaultButtonTexture, "btnBuild_s"},
                             Skin{BaseTheme::disableButtonTexture, "btnBuild_n"},
                             Skin{BaseTheme::confirmButtonTexture, "btnGreenL"}}) {
        SCOPED_TRACE(skin.picture);
        const BaseTheme::ButtonSkin& first = skin.read();
        EXPECT_EQ(&skin.read(), &first) << "a second read gives the same skin";
        EXPECT_EQ(first.picture, scene.assets.getTexture(skin.picture));
        // A missing picture could give the same placeholder on both sides of the comparison above,
        // so this makes sure a real one was loaded.
        ASSERT_FALSE(first.picture->isPlaceholder());

        auto wide = first.make();
        EXPECT_NE(wide, first.make()) << "each button gets a picture of its own";
        EXPECT_EQ(wide->width(), first.picture->width());
        // Only the width changes. A plain image would reach 300 by scaling, which would also
        // stretch its corners; here the scale stays 1.
        wide->setSize(300, first.picture->height());
        EXPECT_EQ(wide->width(), 300);
        EXPECT_EQ(wide->scaleX(), 1) << "resized by its slices, not scaled";
    }
}

TEST_F(ThemeTest, LabelStylesMakeANewLabelInTheEditionFontAtEachCall) {
    struct Style {
        Ref<TextField> (*make)();
        double size;
        uint32_t color;
    };
    for (const Style& style : {Style{BaseTheme::createDefaultLightLabelFactory, 26, 0xFFFFFF},
                               Style{BaseTheme::createDefaultDarkLabelFactory, 24, 0x000000}}) {
        Ref<TextField> label = style.make();
        // A shared label could sit in only one place on the display, so each call has to give a
        // new one.
        EXPECT_NE(label, style.make());
        // The font name comes from AppSettings, which the scene sets to "ko".
        EXPECT_EQ(label->fontName(), "ko");
        EXPECT_EQ(label->fontSize(), style.size);
        EXPECT_EQ(label->color(), style.color);
        EXPECT_TRUE(label->bold());
    }
}

// setFormat returns a factory that remembers the format, and each call of it makes a separate
// label.
TEST_F(ThemeTest, LabelHelperKeepsTheFormatAndUsesItsFontOnlyWhenEmbedded) {
    const game::TextFormat format{"ko", 24, 0x000000, true};
    auto embedded = LabelHelper::setFormat(format, true);
    Ref<TextField> row = embedded();
    EXPECT_NE(row, embedded());
    EXPECT_EQ(row->fontName(), "ko");
    EXPECT_EQ(row->fontSize(), 24);
    EXPECT_EQ(row->color(), 0x000000u);
    EXPECT_TRUE(row->bold());
    // Without the second argument the font counts as not embedded: its name is left empty, while
    // size and bold still come from the format.
    Ref<TextField> plain = LabelHelper::setFormat(format)();
    EXPECT_EQ(plain->fontName(), "");
    EXPECT_EQ(plain->fontSize(), 24);
    EXPECT_TRUE(plain->bold());
}

class EmbedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the pictures at the build's own folder, which must happen before the first
        // getTexture call.
        EmbedAssets::setFolder(std::filesystem::path(TB_BINARY_DIR) / "builtin");
    }
    void TearDown() override { EmbedAssets::reset(); }
};

TEST_F(EmbedAssetsTest, APictureIsKeptUntilReleasedAndMadeAnewAfterwards) {
    for (const char* name :
         {"eventBackImg1_ko", "eventBackImg1_ja", "eventBackImg6_ko", "eventBackImg6_ja",
          "eventSimulationBackImg_ko", "eventSimulationBackImg_ja"}) {
        SCOPED_TRACE(name);
        Ref<Texture> first = EmbedAssets::getTexture(name);
        ASSERT_FALSE(first->isPlaceholder());
        EXPECT_EQ(first->width(), 528);  // the notice popup's face
        EXPECT_EQ(first->height(), 900);
        // A second read before the release gives the very same texture.
        EXPECT_EQ(EmbedAssets::getTexture(name), first);
        EmbedAssets::dispose(name);
        Ref<Texture> again = EmbedAssets::getTexture(name);
        // The first texture is still held here, so the new one cannot lie at its old address and
        // the comparison is a true one.
        EXPECT_NE(again, first);
        EXPECT_FALSE(again->isPlaceholder());
    }
}

TEST_F(EmbedAssetsTest, ReleasingLetsGoOfTheTextureAndUnknownNamesGiveTheStandIn) {
    // Watches the texture without keeping it alive, so it shows when the last owner lets go.
    platform::core::Weak<Texture> gone;
    {
        // The inner block ends this reference, which leaves the cache as the one owner.
        Ref<Texture> shown = EmbedAssets::getTexture("eventBackImg1_ko");
        gone = shown;
    }
    EXPECT_TRUE(gone.get()) << "held by the cache while no popup shows it";
    EmbedAssets::dispose("eventBackImg1_ko");
    // With the cache's reference gone too, the texture is destroyed at once.
    EXPECT_FALSE(gone.get());
    EmbedAssets::dispose("eventBackImg1_ko");  // nothing held: nothing happens

    ::testing::internal::CaptureStderr();
    // A name that leads out of the folder is treated like an unknown one and gives the
    // placeholder, even if it names a picture elsewhere.
    EXPECT_TRUE(EmbedAssets::getTexture("../assets/graphics/atlas_common")->isPlaceholder());
    EXPECT_TRUE(EmbedAssets::getTexture("logo_center")->isPlaceholder());
    // The miss is also reported on the error stream, which the test captures so that it can read
    // the message.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no built-in picture"),
              std::string::npos);
}

}  // namespace
