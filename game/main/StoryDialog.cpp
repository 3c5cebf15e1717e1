// The story after a level-up: the scene of the level reached, told a line a tap over a grey
// veil that holds every touch, the face of the one who speaks beside each line. The tick and
// the answers go on underneath. The scene keeps its own place in the table, so a tutorial that
// waits under it keeps its own.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace game {

namespace {

// The CEO's id at his current grade: 1001 to 5001 as he evolves.
int32_t ceoStaffId(const std::vector<StaffData>& staff) {
    const int32_t id = staff.empty() ? 0 : textToInt(staff[0].staffId);
    return id > 0 ? id : StoryScene::CEO_SPEAKER;
}

}  // namespace

void Main::storyHandler(int32_t dialogId, int32_t dialogOrder) {
    if (!Root::xmlData) return;
    const auto line =
        story.open(Root::xmlData->storyXML(), dialogId, dialogOrder, ceoStaffId(roster.slots));
    if (!line) return;
    // One box at a time: a new scene takes the place of one still told.
    if (storyDialog) {
        platform::anim::Juggler::removeEverywhere(storyDialog.get());
        storyDialog->removeFromParent(true);
    }
    const double adStrip = AppSettings::isAdOn ? AD_HEIGHT : 0;
    storyDialog =
        platform::core::makeRef<StoryDialog>(AppSettings::width, stageHeightNow(), adStrip, [this] {
            const auto next = story.next(ceoStaffId(roster.slots));
            if (!next) {
                removeStoryDialogBox();
                return;
            }
            storyDialog->show(next->lines, Root::texture(StoryScene::facePicture(next->speaker)));
        });
    storyDialog->show(line->lines, Root::texture(StoryScene::facePicture(line->speaker)));
    // Over the open dialogs and a tutorial that waits, as the level-up window before it was.
    if (auto* onStage = stage())
        onStage->addChild(storyDialog);
    else
        addChild(storyDialog);
}

void Main::removeStoryDialogBox() {
    story.close();
    if (!storyDialog) return;
    platform::anim::Juggler::removeEverywhere(storyDialog.get());
    storyDialog->removeFromParent(true);
    storyDialog = nullptr;
}

}  // namespace game
