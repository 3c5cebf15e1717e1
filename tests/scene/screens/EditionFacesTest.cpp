// The faces each edition writes with: after the title's touch it has registered exactly the
// families its texts name (its own, that face's bold and the number face); the Japanese
// edition writes in Noto Sans CJK JP with a bold of its own and draws the wave dash of its
// texts; the top bar's figures are in the number face in both editions.
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/utils/EditionFonts.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextField.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using platform::display::FontRegistry;

class EditionFaces : public GameScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(EditionFaces, TheEditionRegistersEveryFamilyItsTextsName) {
    const std::string language = GetParam();
    ASSERT_TRUE(returningPlayer(language, [](server::Database&, int64_t) {}));
    std::vector<std::string> families = FontRegistry::families();
    std::sort(families.begin(), families.end());
    EXPECT_EQ(families, (std::vector<std::string>{game::EditionFonts::NUMBER_FAMILY, language,
                                                  language + "-bold"}));
    auto* money = dynamic_cast<platform::display::TextField*>(harness().find("moneyNumText"));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->fontName(), game::EditionFonts::NUMBER_FAMILY);
    // The fixture fails the test on any family asked for and not registered.
}

INSTANTIATE_TEST_SUITE_P(BothEditions, EditionFaces, ::testing::Values("ko", "ja"));

TEST_F(GameScene, TheJapaneseEditionWritesInOneFamilyWithItsOwnBoldAndTheWaveDash) {
    ASSERT_TRUE(returningPlayer("ja", [](server::Database&, int64_t) {}));
    TTF_Font* regular = FontRegistry::font("ja", 24, false);
    TTF_Font* bold = FontRegistry::font("ja", 24, true);
    ASSERT_TRUE(regular && bold);
    EXPECT_STREQ(TTF_FontFaceFamilyName(regular), "Noto Sans CJK JP");
    EXPECT_STREQ(TTF_FontFaceFamilyName(bold), "Noto Sans CJK JP");
    EXPECT_STREQ(TTF_FontFaceStyleName(bold), "Bold");
    EXPECT_EQ(bold, FontRegistry::font("ja-bold", 24, false)) << "a face of its own, not thickened";
    EXPECT_TRUE(TTF_GlyphIsProvided32(regular, U'〜'));
}

}  // namespace
}  // namespace scene
