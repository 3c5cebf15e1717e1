#pragma once
// The home tower between the bars: a scroll container with the open floors on the lobby, the
// next floor on top, the lobby's buttons, secretaries and marks. The figures, visitors and desk
// markers of home go on its layer; it is disposed when home is left and built again on return.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/state/Tower.hpp"
#include "game/view/figures/AllworkButton.hpp"
#include "game/view/tower/TowerArt.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class HomeTower : public platform::ui::ScrollContainer {
public:
    using ButtonRef = platform::core::Ref<platform::display::Button>;
    using ObjectRef = platform::core::Ref<platform::display::DisplayObject>;
    using TextRef = platform::core::Ref<platform::display::TextField>;

    // What the home buttons set off outside the tower.
    struct Wiring {
        std::function<void()> driveToCampus;
        // Every idle floor starts its project of that slot.
        std::function<void(int32_t slot)> startAllWork;
    };

    // A view `viewHeight` high of `tower`; the edition's tables price the next floor (none in
    // tests that build no floors).
    HomeTower(const Tower& tower, const IXmlData* xmlData, double viewHeight, Wiring wiring = {});
    // As home is left: the secretaries stop.
    void takeDown();

    // The floors as the tower stands, the next floor and the lobby's buttons and secretaries;
    // true when the next floor's construction has run out and the floor is to be opened.
    bool createFloorArt(int32_t maxFloorNum);
    // The lobby's mail mark and its two quest marks, hidden until the next check.
    void drawMessageBadge();
    void drawQuestBadge();
    // Built after the figures and the desk markers, the gauges and reward buttons are raised
    // over them so that they take their touches first.
    void raiseGauges();
    // The next floor's panel: its lock and price, or the construction's countdown and bar.
    void showNextFloorLocked();
    void showConstruction(int64_t remain, int64_t total);
    void hideBuildFinish();

    // The buttons that float over the bottom bar whose top is at `barTop`. They stand on `over`,
    // the screen above the tower, so that they do not scroll with it; they go with the tower.
    void createCafeBtn(platform::display::Sprite& over, double barTop);
    void createEventBtn(platform::display::Sprite& over, double barTop);
    void createDriveToCampusBtn(platform::display::Sprite& over, double barTop, bool shown);
    void createAllWorkMoneyBtn(platform::display::Sprite& over, double barTop);
    void onTriggeredAllWork(int32_t type);
    void removeHomeButtons();

    // The layer the figures, visitors and desk markers are added to.
    platform::display::Sprite& figureLayer() { return content(); }
    // The floors' pictures; none until createFloorArt.
    TowerArt* art() { return homeTowerArt.get(); }

    // Per open floor f at index f - 1; the floor buttons with the lobby's at 0.
    std::vector<ObjectRef> projectGageBackImgArray, projectRedGageArray;
    std::vector<TextRef> projectRemainTimeArray;
    std::vector<ButtonRef> getRewardBtnArray, floorYelloBtnArray;
    ButtonRef lockBtn, buildCompleteBtn;
    ObjectRef moneyIconOnEmptyFloor, buildOfficeGageBackImg, buildOfficeBlueGage;
    TextRef moneyNumTextOnEmptyFloor, remainOfficeBuildTimeText;
    ButtonRef questGetBtn, mailBtn, applicantsListBtn, eventProjectBtn;
    ObjectRef applicantsBad;
    // The lobby's two secretaries; the second works from the lobby's first upgrade on.
    platform::core::Ref<platform::display::MovieClip> secretaryArt1, secretaryArt2;
    ObjectRef newBadgeForMessage, newBadge, completeBadge;
    platform::core::Ref<AllworkButton> allWorkBtn;
    ObjectRef cafeNotice;
    ButtonRef allMoneyGetBtn, driveToCampusBtn, cafeBtn, eventBtn;

    const char* kind() const override { return "HomeTower"; }

private:
    const Tower& tower_;
    const IXmlData* xmlData_;
    Wiring wiring_;
    std::unique_ptr<TowerArt> homeTowerArt;
};

}  // namespace game::screens
