// The notice popup in its three modes: which buttons it offers, what each reports, and the
// release of its picture.
#include "game/view/component/EventPopUp.hpp"

#include <gtest/gtest.h>

#include <any>
#include <utility>

#include "game/utils/EmbedAssets.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/TextField.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::EventPopUp;
using platform::core::makeRef;
using platform::display::Event;

class EventPopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::EmbedAssets::setFolder(std::filesystem::path(TB_BINARY_DIR) / "builtin");
        stageWidth = std::exchange(game::AppSettings::width, 640);
    }
    void TearDown() override {
        game::EmbedAssets::reset();
        game::AppSettings::width = stageWidth;
    }

    platform::core::Ref<EventPopUp> show(int mode, const std::string& period = "") {
        auto popup = makeRef<EventPopUp>("eventBackImg1", 880, 100, 200, mode, period);
        popup->addEventListener(Event::CHANGE, [this](Event& e) {
            if (const auto* name = std::any_cast<std::string>(&e.data())) pressed.push_back(*name);
        });
        scene.harness.stage().addChild(popup);
        scene.harness.frame();
        return popup;
    }
    bool shown(const char* name) {
        auto* found = scene.harness.find(name);
        return found && found->visible();
    }

    sharedui::SaveFolder save;
    sharedui::SharedUiScene scene;
    std::vector<std::string> pressed;
    decltype(game::AppSettings::width) stageWidth{};
};

TEST_F(EventPopUpTest, EveryButtonReportsItsNameAndNoneClosesThePopup) {
    auto popup = show(0);
    for (const char* name : {"doNotShowTodayBtn", "eventConfirmBtn", "closeBtn"})
        ASSERT_TRUE(scene.harness.tap(name)) << name;
    EXPECT_EQ(pressed,
              (std::vector<std::string>{"doNotShowTodayBtn", "eventConfirmBtn", "closeBtn"}));
    EXPECT_TRUE(popup->stage());
}

TEST_F(EventPopUpTest, TheModesOfferTheirOwnLowerButtons) {
    struct Case {
        int mode;
        bool lowerButtons;
        const char* confirmPicture;
    };
    for (const Case c :
         {Case{0, true, "eventConfirmBtn"}, Case{EventPopUp::DOWNLOAD, true, "downloadBtn"},
          Case{EventPopUp::PERIOD, false, ""}}) {
        auto popup = show(c.mode, "1.1 - 1.8");
        EXPECT_EQ(shown("doNotShowTodayBtn"), c.lowerButtons) << c.mode;
        EXPECT_EQ(shown("eventConfirmBtn"), c.lowerButtons) << c.mode;
        EXPECT_EQ(shown("eventPeriod"), !c.lowerButtons) << c.mode;
        if (c.lowerButtons) {
            // Confirm is drawn green, download blue, near the button's left edge.
            const auto box = scene.harness.find("eventConfirmBtn")->bounds(&scene.harness.stage());
            const auto rgb = scene.harness.pixel({box.x + 14, box.y + box.height / 2});
            ASSERT_TRUE(rgb) << c.mode;
            const uint32_t green = (*rgb >> 8) & 0xFF, blue = *rgb & 0xFF;
            EXPECT_EQ(green > blue, std::string(c.confirmPicture) == "eventConfirmBtn") << c.mode;
        } else {
            auto* period =
                dynamic_cast<platform::display::TextField*>(scene.harness.find("eventPeriod"));
            ASSERT_TRUE(period);
            EXPECT_EQ(period->text(), "1.1 - 1.8");
        }
        EXPECT_TRUE(shown("closeBtn")) << c.mode;
        popup->removeFromParent(true);
    }
}

TEST_F(EventPopUpTest, TerminateReleasesThePicture) {
    auto popup = show(0);
    const auto before = game::EmbedAssets::getTexture("eventBackImg1");
    popup->terminate();
    EXPECT_NE(game::EmbedAssets::getTexture("eventBackImg1"), before);
}

}  // namespace
