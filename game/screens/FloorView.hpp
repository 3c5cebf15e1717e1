#pragma once
// The floor view: one open floor's rooms and desks, what its staff are worth to a project, its
// three project cards and its upgrade. It sends nothing itself: its buttons set off the project
// cycle, the floor upgrades, the seat picker and the staff card, which stay with the game.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/Dialogs.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/ServerText.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/view/tutorial/TutorialSite.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class FloorView : public platform::display::Sprite {
public:
    // A slot's project as the table writes it.
    struct Project {
        std::string title, text;
        int32_t price = 0, requireTime = 0, rewardMoney = 0, rewardFame = 0;
    };
    // A project's planned seconds and those left (negative once overdue).
    struct Times {
        int32_t planned = 0, remain = 0;
    };
    // What the view asks of the game.
    struct Wiring {
        // Slot 1 to 3 of a floor.
        std::function<Project(int32_t floor, int32_t slot)> project;
        // The times of the project in tower slot `order` run by that many staff; a work sum of -1
        // is the one its start was given.
        std::function<Times(int32_t requireTime, int32_t staff, int32_t order, int32_t workSum)>
            times;
        // 0 to 4, the desk picture of a personality.
        std::function<int32_t(const ServerText& personality)> personalityIndex;
        // Seconds left of the floor's running upgrade.
        std::function<int64_t(int32_t floor)> upgradeRemaining;
        std::function<void(int32_t floor, int32_t slot, int32_t workSum, int32_t synergy)>
            startProject;
        // The project in tower slot `order` has run its time.
        std::function<void(int32_t order)> finishProject;
        std::function<void(int32_t floor)> collect, askUpgrade, finishUpgrade;
        // The card of the member in roster slot `slot`, seated on the floor.
        std::function<void(int32_t slot, int32_t floor)> showStaffCard;
        // The seat picker for room 1 to 4 of the floor, over this view.
        std::function<void(int32_t floor, int32_t room)> pickSeat;
        std::function<void(TutorialSite)> tutorialStep;
    };
    // Where the view lies between the bars.
    struct Frame {
        double top = 0, height = 0;
    };

    FloorView(int32_t floor, Frame frame, const StaffRoster& roster, const Tower& tower,
              const IXmlData* tables, Dialogs& dialogs, GameSounds& sounds, Wiring wiring);

    int32_t floor() const { return floor_; }
    // Reports what ran out while nobody looked: projects and the upgrade. Once the view is up,
    // since the game may draw the view again on the answer.
    void open();
    // The second: the running cards count down, the finished ones show their reward.
    void tick();
    // The upgrade area after the upgrade changed; it reports a finished one.
    void showUpgrade();

    // The backdrop and the content, hidden while the seat picker lies over the view.
    platform::core::Ref<platform::display::Quad> officeControlQuad;
    platform::core::Ref<platform::ui::ScrollContainer> officeControlScrollContainer;
    // Per project slot (slot - 1): the running-or-done layer and the three buttons.
    std::vector<platform::core::Ref<platform::display::DisplayObject>> projectListBackCoverImgArray,
        projectGageBackImgOnOfficeControlArray, projectRedGageOnOfficeControlArray;
    std::vector<platform::core::Ref<platform::display::TextField>> projCurrentRemainTimeTextArray,
        projRewardMoneyArray, projRewardFameArray;
    std::vector<platform::core::Ref<platform::display::Button>> projectStartBtnArray,
        projectCompleteBtnArray, projectGetMoneyBtnArray;
    // Cubes that finish each running project, at the time left.
    std::vector<int32_t> projectCubePriceOnOfficeControl;
    // The upgrade area: the button, or the running upgrade's progress over it.
    platform::core::Ref<platform::display::Button> upgradeBtn, upgradeCompleteBtn;
    platform::core::Ref<platform::display::DisplayObject> upgradeBackImg, upgradeOfficeGageBackImg,
        upgradeOfficeBlueGage;
    platform::core::Ref<platform::display::TextField> remainOfficeUpgradeTimeText;

private:
    void onTap(platform::display::Event& event);
    void tapDesk(int32_t desk);
    // The floor runs a project in one of its slots.
    bool busy() const;
    int32_t level() const;
    // The upgrade area shown as the tower has it; true when the upgrade has run its time.
    bool showUpgradeArea();
    void showCardDone(int32_t slot);
    void showCardTime(int32_t slot, int64_t remain, int64_t total);

    const int32_t floor_;
    const StaffRoster& roster_;
    const Tower& tower_;
    const IXmlData* tables_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    Wiring wiring_;
    // Tower slots whose project ran out before the view was built.
    std::vector<int32_t> dueNow_;
};

}  // namespace game::screens
