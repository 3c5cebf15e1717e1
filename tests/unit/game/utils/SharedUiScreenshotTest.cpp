#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/utils/LongPressButton.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/theme/BaseTheme.hpp"
#include "game/utils/theme/LabelHelper.hpp"
#include "game/view/component/ConfirmDialog.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/SkinnedButton.hpp"
#include "platform/ui/TabBar.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::BaseTheme;
using game::ConfirmDialog;
using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Quad;
using platform::display::TextField;

// A kit button as the rating prompt makes one: a skin, the dark label, padding at each side.
Ref<platform::ui::SkinnedButton> themedButton(const BaseTheme::ButtonSkin& skin,
                                              const std::string& text, double padding) {
    auto button = makeRef<platform::ui::SkinnedButton>(text);
    button->setUpSkin(skin.make());
    button->setLabelFactory(&BaseTheme::createDefaultDarkLabelFactory);
    button->setHorizontalPadding(padding);
    return button;
}

// The shared pieces as a player sees them: themed tabs, the prompt's two buttons, a list row
// label, a hold-to-act button held down, and then the dialog over them on its veil. Written to
// build/screenshots/ for a person to look at.
TEST(SharedUiScreenshot, ThemedControlsAndTheConfirmDialog) {
    sharedui::SharedUiScene scene;
    scene.stage().setColor(0x5A7FA0);
    platform::ui::PopUpManager::setOverlayFactory([] {
        auto veil = makeRef<Quad>(8, 8, 0x000000);
        veil->setAlpha(game::Root::POP_UP_OVERLAY_ALPHA);
        return veil;
    });

    auto tabs = makeRef<platform::ui::TabBar>(600, 60);
    tabs->setPosition(20, 40);
    tabs->setGap(6);
    tabs->setTabSkinFactories([] { return BaseTheme::disableButtonTexture().make(); },
                              [] { return BaseTheme::confirmButtonTexture().make(); });
    tabs->setLabelFactory(&BaseTheme::createDefaultLightLabelFactory);
    tabs->setTabs({"건설", "정보", "철거"});
    tabs->setSelectedIndex(1);
    scene.stage().addChild(tabs);

    auto yes = themedButton(BaseTheme::confirmButtonTexture(), "평가하기", 12);
    yes->setPosition(340, 140);
    scene.stage().addChild(yes);
    auto no = themedButton(BaseTheme::disableButtonTexture(), "다음에", 10);
    no->setPosition(120, 140);
    scene.stage().addChild(no);
    auto plain = themedButton(BaseTheme::defaultButtonTexture(), "기본 버튼", 12);
    plain->setPosition(220, 220);
    scene.stage().addChild(plain);

    auto row = makeRef<Quad>(600, 60, 0xFFFFFF);
    row->setPosition(20, 300);
    scene.stage().addChild(row);
    Ref<TextField> rowLabel = game::LabelHelper::setFormat({"ko", 24, 0x000000, true}, true)();
    rowLabel->setText("디자이너 · 성실함");
    rowLabel->setSize(600, 60);
    rowLabel->setPosition(20, 300);
    scene.stage().addChild(rowLabel);

    auto hold = makeRef<game::LongPressButton>(scene.assets.getTexture("vacationStartBtn"),
                                               scene.assets.getTexture("vacationGoingBtn"));
    hold->setPosition(200, 400);
    scene.stage().addChild(hold);
    scene.press({320, 440});
    scene.harness.frame();

    const std::string folder = std::string(TB_BINARY_DIR) + "/screenshots/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(scene.harness.screenshot(folder + "sharedui_theme.png"));
    // The held button is down; the chosen tab's skin is not the plain one.
    EXPECT_TRUE(hold->isPressed());
    EXPECT_NE(scene.harness.pixel({30, 70}), scene.harness.pixel({230, 70}));
    scene.release({320, 440});

    const platform::display::Point corner{630, scene.stage().stageHeight() - 10};
    EXPECT_EQ(scene.harness.pixel(corner), 0x5A7FA0u);
    ConfirmDialog::getInstance().show(
        "이 자리에 건물을 짓겠습니까?\n건설비 12,000", [] {}, [] {});
    scene.harness.frame();
    ASSERT_TRUE(scene.harness.screenshot(folder + "sharedui_confirm.png"));
    // The dialog's question over one veil, which darkens the stage by its alpha once.
    EXPECT_NE(scene.harness.dump().find("12,000"), std::string::npos);
    const uint32_t veiled = scene.harness.pixel(corner).value_or(0);
    const double kept = 1 - game::Root::POP_UP_OVERLAY_ALPHA;
    EXPECT_NEAR(veiled >> 16 & 0xFF, 0x5A * kept, 2);
    EXPECT_NEAR(veiled & 0xFF, 0xA0 * kept, 2);
    ConfirmDialog::getInstance().terminate();
    ConfirmDialog::getInstance().show("돈이 부족합니다.");
    scene.harness.frame();
    ASSERT_TRUE(scene.harness.screenshot(folder + "sharedui_alert.png"));

    ConfirmDialog::reset();
    game::ModalStack::reset();
    BaseTheme::reset();
    platform::ui::PopUpManager::setOverlayFactory(nullptr);
}

}  // namespace
