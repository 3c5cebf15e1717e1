// The story's place in the game: a level-up opens its scene in a box over the open dialogs and
// a tutorial that waits; the tick and the answers go on underneath.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/screens/StoryBox.hpp"
#include "platform/display/Stage.hpp"

namespace game {

void Main::storyHandler(int32_t dialogId, int32_t dialogOrder) {
    if (!Root::xmlData) return;
    const auto line = story.open(Root::xmlData->storyXML(), dialogId, dialogOrder,
                                 screens::StoryBox::ceoStaffId(roster));
    if (!line) return;
    // One box at a time: a new scene takes the place of one still told.
    if (storyBox) storyBox->removeFromParent(true);
    const double adStrip = AppSettings::isAdOn ? screens::PlayLayout::AD_HEIGHT : 0;
    storyBox = platform::core::makeRef<screens::StoryBox>(
        story, roster, *line,
        screens::StoryBox::Layout{static_cast<double>(AppSettings::width),
                                  playLayout.stageHeightNow(), adStrip},
        screens::StoryBox::Wiring{[this] { removeStoryDialogBox(); }});
    // Over the open dialogs and a tutorial that waits, as the level-up window before it was.
    if (auto* onStage = stage())
        onStage->addChild(storyBox);
    else
        addChild(storyBox);
}

void Main::removeStoryDialogBox() {
    story.close();
    if (!storyBox) return;
    const auto box = std::move(storyBox);
    box->removeFromParent(true);
}

}  // namespace game
