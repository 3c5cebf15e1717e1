#pragma once
// The congratulation after a promotion: the promoted member jumps on his gold backdrop while
// the popup is up, with his new rank and the fame it brought. Its close button reports back.
#include <functional>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class PromotionPopup : public platform::display::Sprite {
public:
    // Every this many displayed frames the portrait jumps up or comes back down.
    static constexpr int JUMP_FRAMES = 24;
    static constexpr double JUMP_HEIGHT = 24;
    static constexpr const char* REWARD_FAME = "20";

    struct Layout {
        double stageHeight = 1136;
        double topbarHeight = 0;
        double gamerScreenHeight = 1136;
    };

    // `title` is the whole line of the name and the new rank; `onClose` runs once the popup
    // has stopped and taken itself off the stage.
    PromotionPopup(const std::string& staffId, const std::string& title, const Layout& layout,
                   std::function<void()> onClose);

    platform::core::Ref<platform::display::Image> portrait;

    const char* kind() const override { return "PromotionPopup"; }

private:
    void onFrame();
    void close();

    platform::core::Ref<platform::display::MovieClip> backdrop_;
    std::function<void()> onClose_;
    double portraitY_ = 0;
    int frames_ = 0;
    bool up_ = false;
    bool jumping_ = true;
};

}  // namespace game
