#pragma once
// The ranking over the current window, under the top bar, until its own close button: the
// window under it is hidden meanwhile and stays the current one.
#include <functional>

#include "game/view/ranking/RankingList.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class RankingWindow : public platform::display::Sprite {
public:
    struct Wiring {
        // The close button took the ranking down: the game lets it go.
        std::function<void()> closed;
    };

    // `under` (the current window's scroll container, or none) shows again at the close.
    RankingWindow(double top, double height, platform::display::DisplayObject* under,
                  Wiring wiring);

    RankingList& list() const { return *list_; }
    // Answers still on their way change nothing any more.
    void terminate();

    const char* kind() const override { return "RankingWindow"; }

private:
    void close();

    platform::core::Ref<RankingList> list_;
    platform::core::Weak<platform::display::DisplayObject> under_;
    Wiring wiring_;
};

}  // namespace game::screens
