#pragma once
// The story's place in the game: scene `dialogId` from its first row, or from `dialogOrder`
// when that is not -1; a tap shows its next line, the last one closes it. A scene opened while
// another is up takes its place; one the table lacks opens nothing. The box lies over the open
// dialogs and a tutorial that waits; the tick and the answers go on underneath.
#include <cstdint>
#include <functional>

#include "game/screens/StoryBox.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/story/StoryScene.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class StoryTeller : public platform::core::RefCounted {
public:
    // Where the box goes.
    struct Wiring {
        // The stage, or the game's own sprite while it has none.
        std::function<platform::display::Sprite*()> cover;
        std::function<double()> stageHeight;
        // The banner's strip at the bottom while ads are on.
        std::function<double()> adStrip;
    };

    StoryTeller(const StaffRoster& roster, Wiring wiring);

    void storyHandler(int32_t dialogId, int32_t dialogOrder = -1);
    void removeStoryDialogBox();

    // The scene being told, with its own place in the table, and its box while it is up.
    StoryScene story;
    platform::core::Ref<StoryBox> storyBox;

private:
    const StaffRoster& roster_;
    const Wiring wiring_;
};

}  // namespace game::screens
