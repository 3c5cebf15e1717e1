/*
 * Tells one story scene line by line. The constructor shows the line it is handed, and each tap
 * asks the shared scene for its next line and puts it into the same dialog. When the scene has
 * none left, the tap calls the close hook.
 */
#include "game/screens/StoryBox.hpp"

#include "game/Root.hpp"
#include "game/state/ServerText.hpp"
#include "platform/anim/Juggler.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

int32_t StoryBox::ceoStaffId(const StaffRoster& roster) {
    // An empty roster or an id of 0 or less falls back to `CEO_SPEAKER`.
    const int32_t id = roster.slots.empty() ? 0 : textToInt(roster.slots[0].staffId);
    return id > 0 ? id : StoryScene::CEO_SPEAKER;
}

StoryBox::StoryBox(StoryScene& story, const StaffRoster& roster, const StoryScene::Line& first,
                   const Layout& layout, Wiring wiring)
    : story_(story), roster_(roster), wiring_(std::move(wiring)) {
    setName("storyBox");
    Weak<StoryBox> self(this);
    dialog_ = makeRef<StoryDialog>(layout.width, layout.height, layout.adStrip, [self] {
        // The box owns the dialog that keeps this callback, so a strong handle here would tie both
        // in a cycle.
        if (StoryBox* box = self.get()) box->onTap();
    });
    addChild(dialog_);
    show(first);
}

void StoryBox::show(const StoryScene::Line& line) {
    dialog_->show(line.lines, Root::texture(StoryScene::facePicture(line.speaker)));
}

void StoryBox::onTap() {
    const auto next = story_.next(ceoStaffId(roster_));
    if (!next) return wiring_.close();
    show(*next);
}

void StoryBox::dispose() {
    if (dialog_) platform::anim::Juggler::removeEverywhere(dialog_.get());
    Sprite::dispose();
}

}  // namespace game::screens
