#pragma once
// The story after a level-up: the scene being told, a line a tap over a grey veil that holds
// every touch, the face of the one who speaks beside each line; the last line closes it. The
// scene keeps its own place in the table, so a tutorial that waits under it keeps its own.
#include <functional>

#include "game/state/StaffRoster.hpp"
#include "game/story/StoryScene.hpp"
#include "game/view/story/StoryDialog.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class StoryBox : public platform::display::Sprite {
public:
    // What the box sets off outside its own room.
    struct Wiring {
        // The scene is told through: the game takes the box down.
        std::function<void()> close;
    };
    // Over a stage `width` x `height`, the box raised over a banner strip of `adStrip`.
    struct Layout {
        double width = 0;
        double height = 0;
        double adStrip = 0;
    };

    // Shows `first`, the opening line of the scene `story` has open.
    StoryBox(StoryScene& story, const StaffRoster& roster, const StoryScene::Line& first,
             const Layout& layout, Wiring wiring);

    const platform::core::Ref<StoryDialog>& dialog() const { return dialog_; }

    // The speaker id of the CEO at his current grade: 1001 to 5001 as he evolves.
    static int32_t ceoStaffId(const StaffRoster& roster);

    void dispose() override;

    const char* kind() const override { return "StoryBox"; }

private:
    void show(const StoryScene::Line& line);
    void onTap();

    StoryScene& story_;
    const StaffRoster& roster_;
    const Wiring wiring_;
    platform::core::Ref<StoryDialog> dialog_;
};

}  // namespace game::screens
