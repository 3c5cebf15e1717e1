#include "game/screens/StoryTeller.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/IXmlData.hpp"

namespace game::screens {

StoryTeller::StoryTeller(const StaffRoster& roster, Wiring wiring)
    : roster_(roster), wiring_(std::move(wiring)) {}

void StoryTeller::storyHandler(int32_t dialogId, int32_t dialogOrder) {
    if (!Root::xmlData) return;
    const auto line =
        story.open(Root::xmlData->storyXML(), dialogId, dialogOrder, StoryBox::ceoStaffId(roster_));
    if (!line) return;
    // One box at a time: a new scene takes the place of one still told.
    if (storyBox) storyBox->removeFromParent(true);
    storyBox = platform::core::makeRef<StoryBox>(
        story, roster_, *line,
        StoryBox::Layout{static_cast<double>(AppSettings::width), wiring_.stageHeight(),
                         wiring_.adStrip()},
        StoryBox::Wiring{[this] { removeStoryDialogBox(); }});
    // Over the open dialogs and a tutorial that waits, as the level-up window before it was.
    wiring_.cover()->addChild(storyBox);
}

void StoryTeller::removeStoryDialogBox() {
    story.close();
    if (!storyBox) return;
    const auto box = std::move(storyBox);
    box->removeFromParent(true);
}

}  // namespace game::screens
