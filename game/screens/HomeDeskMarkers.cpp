// The desk markers of home: smoke over a broken computer, a bubble over a sleeper, and the tap
// that mends either for a small bonus that the server hears of in one report once the taps stop.
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/state/Session.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/figures/DeskGeometry.hpp"
#include "game/view/figures/FigureArt.hpp"
#include "game/view/figures/RisingAmount.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/runtime/Random.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::display::Button;

namespace {

// Frames without a further tap before the desk bonuses are reported.
constexpr int32_t kReportAfterFrames = 90;

// Writes the whole flag list under `key` and flushes at once, so a mended desk is already in the
// save if the app closes right after the tap.
void saveFlags(const char* key, const std::vector<int32_t>& flags) {
    auto& save = LocalSaveData::getData();
    save.setList(key, nlohmann::json(flags));
    save.flush();
}

}  // namespace

// Builds three things for each desk of the open floors: the smoke, the bubble and the tap area.
// All are made now and hidden unless the desk's flag is set, so a later change only has to switch
// visibility. Needs the tower's container and does nothing without it.
void HomeFigures::createSmoke() {
    platform::ui::ScrollContainer* container = home_.container();
    if (!container) return;
    platform::display::Sprite& towerView = container->content();
    // Four desks to a floor and only floors that are open: with 5 floors open, desks 0 to 19 get
    // markers.
    const int32_t desks =
        std::min<int32_t>(tower.currentMaxFloorNum, GameSetting::MAX_AVAIL_FLOOR) * 4;
    const size_t allDesks = static_cast<size_t>(std::max(GameSetting::MAX_AVAIL_FLOOR, 0)) * 4;
    // Sized for every floor there can be, not just the open ones, so the index of a desk on a
    // closed floor is in range and finds null.
    smokeImageArray.assign(allDesks, nullptr);
    sleepingBubbleArray.assign(allDesks, nullptr);
    smokeBtnArray.assign(allDesks, nullptr);
    // A desk beyond the end of a flag list counts as free of trouble; only the value 1 marks an
    // incident.
    const auto flagged = [](const std::vector<int32_t>& flags, int32_t d) {
        return inRange(flags, d) && flags[static_cast<size_t>(d)] == 1;
    };
    for (int32_t d = 0; d < desks; ++d) {
        const DeskGeometry::Markers& at = DeskGeometry::markers(DeskGeometry::roomOfDesk(d));
        const double top =
            TowerGeometry::floorTop(DeskGeometry::floorOfDesk(d), tower.currentMaxFloorNum);
        const bool broken = flagged(tower.brokenPCArray, d);
        const bool sleeping = flagged(tower.sleepingStaffArray, d);
        // The art may be unavailable. The entry then stays null, which the tap handler tests for,
        // and the desk still gets its tap area.
        if (auto smoke = FigureArt::make("smoke_", 7)) {
            smoke->setScale(3);
            smoke->setPosition(at.smokeX, top + DeskGeometry::SMOKE_Y);
            smoke->setVisible(broken);
            towerView.addChild(smoke);
            smokeImageArray[static_cast<size_t>(d)] = smoke;
        }
        if (auto bubble = FigureArt::make("sleep_", 7)) {
            bubble->setScale(4);
            bubble->setPosition(at.bubbleX, top + DeskGeometry::BUBBLE_Y);
            bubble->setVisible(sleeping);
            towerView.addChild(bubble);
            sleepingBubbleArray[static_cast<size_t>(d)] = bubble;
        }
        // An invisible area over the desk.
        auto tap = makeRef<Button>(DeskGeometry::TAP_WIDTH, DeskGeometry::TAP_HEIGHT);
        // The name carries the desk index, deskTap7 for desk 7, which is the number
        // deskIncidentTap takes.
        tap->setName("deskTap" + std::to_string(d));
        tap->setPosition(at.tapX, top + DeskGeometry::TAP_Y);
        tap->setVisible(broken || sleeping);
        towerView.addChild(tap);
        smokeBtnArray[static_cast<size_t>(d)] = tap;
    }
    // One repair clip and one coffee clip serve the whole tower. They wait hidden and paused until
    // deskIncidentTap moves one to the tapped desk.
    for (ClipRef* art : {&repairArt, &coffeeArt}) {
        *art = FigureArt::make(art == &repairArt ? "repair_" : "coffee_", 5);
        if (!*art) continue;
        (*art)->setPosition(0, 0);
        (*art)->pause();
        (*art)->setVisible(false);
        towerView.addChild(*art);
    }
    if (repairArt) repairArt->setAlpha(0.7);
}

// Drops the references but keeps the arrays at their length, so an index that was valid before
// still is and only the null tests stop its use.
void HomeFigures::forgetDeskMarkers() {
    for (auto* markers : {&smokeImageArray, &sleepingBubbleArray})
        for (auto& marker : *markers) marker = nullptr;
    for (auto& tap : smokeBtnArray) tap = nullptr;
    repairArt = coffeeArt = nullptr;
}

// Mends one desk: clears its flag, plays the clip and adds a bonus to the amount waiting for
// reportDeskBonus. A desk with no flag set returns early, so a second tap on a mended desk earns
// nothing.
void HomeFigures::deskIncidentTap(int32_t d) {
    platform::ui::ScrollContainer* container = home_.container();
    if (!container || !inRange(smokeBtnArray, d)) return;
    const size_t desk = static_cast<size_t>(d);
    const bool repair = inRange(tower.brokenPCArray, d) && tower.brokenPCArray[desk] == 1;
    // A broken computer goes first. A desk with both flags set takes two taps, the first for the
    // repair and the second for the coffee, and each brings its own bonus.
    const bool coffee =
        !repair && inRange(tower.sleepingStaffArray, d) && tower.sleepingStaffArray[desk] == 1;
    if (!repair && !coffee) return;

    wiring_.countQuest(repair ? "repair" : "coffee");
    wiring_.checkQuestBadges();
    if (repair)
        sounds_.repairSoundPlay();
    else
        sounds_.coffeeSoundPlay();
    const DeskGeometry::Markers& at = DeskGeometry::markers(DeskGeometry::roomOfDesk(d));
    const double y =
        TowerGeometry::floorTop(DeskGeometry::floorOfDesk(d), tower.currentMaxFloorNum) +
        DeskGeometry::ANIMATION_Y;
    if (const ClipRef& art = repair ? repairArt : coffeeArt) {
        art->setPosition(repair ? at.repairX : at.coffeeX, y);
        // The clip is shared, so it may still be playing for another desk; rewinding makes it
        // start over at this one.
        art->setCurrentFrame(0);
        art->play();
        art->setVisible(true);
        // Over the markers and figures of the floors below it.
        container->content().addChild(art);
    }
    // A tap of either kind starts the quiet time again, which gathers a run of quick taps into one
    // report.
    animationRepairCount = 0;
    if (repair) {
        isRepairOn = true;
        if (smokeImageArray[desk]) smokeImageArray[desk]->setVisible(false);
        tower.brokenPCArray[desk] = 0;
        saveFlags("brokenPCArray", tower.brokenPCArray);
    } else {
        isCoffeeOn = true;
        if (sleepingBubbleArray[desk]) sleepingBubbleArray[desk]->setVisible(false);
        tower.sleepingStaffArray[desk] = 0;
        saveFlags("sleepingStaffArray", tower.sleepingStaffArray);
    }

    // Two, three or four halves of the level.
    const int32_t r =
        2 + static_cast<int32_t>(std::floor(platform::runtime::Random::shared().next() * 3));
    // Without a player record the bonus is reckoned for level 1.
    const int32_t level = !player ? 1 : PlayerLevels::levelOf(textToInt(player->gamerExp));
    // Whole division rounds down: r = 3 at level 5 gives 15 / 2 = 7, and at level 1 gives 1. As r
    // is at least 2, the bonus is never less than the level.
    const int32_t bonus = r * level / 2;
    // The money comes with the server's answer to the report, which may grant less.
    (repair ? addBonusCoinNum_repair : addBonusCoinNum_coffee) += bonus;
    sounds_.coinSoundPlay();
    RisingAmount::show(container->content(), at.bonusTextX, y, bonus);

    // The flags are read again after one was cleared, because the other may still be set. In that
    // case the tap area has to stay for the second tap.
    const bool stillMarked =
        (inRange(tower.brokenPCArray, d) && tower.brokenPCArray[desk] == 1) ||
        (inRange(tower.sleepingStaffArray, d) && tower.sleepingStaffArray[desk] == 1);
    if (!stillMarked && smokeBtnArray[desk]) smokeBtnArray[desk]->setVisible(false);
}

void HomeFigures::reportDeskBonus() {
    const auto report = [this](bool& on, int32_t& pending, ClipRef& art) {
        // The count rises only while a bonus is waiting. With one kind waiting, the first 90 calls
        // after the last tap return here and the 91st goes on to report.
        if (!on || ++animationRepairCount <= kReportAfterFrames) return;
        if (art) {
            art->setVisible(false);
            art->pause();
        }
        animationRepairCount = 0;
        on = false;
        // The amount is taken and zeroed before sending, so coins tapped while the answer is on
        // its way gather for the next report and are not counted twice.
        const int32_t coins = pending;
        pending = 0;
        if (!Session::userData || !Root::netManager) return;
        // The answer may arrive after these figures are gone, so the callback holds only a weak
        // reference and tests it first.
        Root::netManager->bonusCoin(
            *Session::userData, coins,
            [self = platform::core::Weak<HomeFigures>(this)](const ServerAnswer& answer) {
                HomeFigures* figures = self.get();
                if (!figures || !answer.equals("success", 1) || !answer.has("gamerMoney")) return;
                // The server's total replaces the money shown instead of the bonus being added to
                // it, so the display follows whatever the server granted.
                if (figures->player) figures->player->money = answer.text("gamerMoney");
                if (figures->topBar_.moneyNumText)
                    figures->topBar_.moneyNumText->setText(
                        NumberFormat::style1(answer.number("gamerMoney").value_or(0)));
            });
    };
    report(isRepairOn, addBonusCoinNum_repair, repairArt);
    report(isCoffeeOn, addBonusCoinNum_coffee, coffeeArt);
}

}  // namespace game::screens
