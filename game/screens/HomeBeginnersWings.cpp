// The beginner's wings: for one hour the first project of every floor runs a fifth of its time.
// The end of the hour is saved in the server's seconds, so the hour goes on while the app is
// closed. The box starts at once when the hour does; the server is told in the background and
// its answer gives the end it keeps, which alone decides what a project start is given.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/state/Session.hpp"

namespace game::screens {

namespace {

// The saved end of the hour: -2 a new player's hour waits for the first tutorial, -1 it is over,
// 0 it starts now.
constexpr int64_t kOver = -1;
constexpr int64_t kStartNow = 0;
constexpr double kAboveTopBarEdge = 10;
constexpr double kLeftOfStage = 6;

// Seconds of the hour that ends at `end` that have passed on the game clock.
int32_t elapsedOf(int64_t end) {
    const int64_t elapsed = Session::timeStampFromServer - (end - BeginnersWings::APPLY_TIME);
    return static_cast<int32_t>(std::clamp<int64_t>(elapsed, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The box counts from the clock again; an hour found over hides it until home drops it.
void countFromClock(BeginnersWings& box, int64_t end) {
    box.elapsedTime = elapsedOf(end);
    if (box.elapsedTime > BeginnersWings::APPLY_TIME) {
        box.isEnabled = false;
        box.setVisible(false);
    }
}

// Tells the server that the hour starts and takes the end it keeps: an account whose hour
// was had before gets its old end back, and the box comes down at home.
void startOnServer(HomeFigures& figures) {
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<HomeFigures> self(&figures);
    Root::netManager->startBeginnersWings(*Session::userData, [self](const ServerAnswer& answer) {
        HomeFigures* main = self.get();
        const int64_t kept = answer.toInt64("endTimeBeginnersWings");
        if (!main || !answer.equals("success", 1) || kept <= 0) return;
        if (answer.number("serverTimeStamp"))
            Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
        LocalSaveData::endTimeBeginnersWings(kept);
        // Counted again as at its start, from the end the server keeps.
        if (BeginnersWings* box = main->beginnersWings.get()) {
            box->elapsedTime = elapsedOf(kept);
            box->calcTimer();
            if (!box->isEnabled) box->setVisible(false);
        }
    });
}

}  // namespace

bool HomeFigures::isBeginnersWingsEnabled() const {
    return beginnersWings && beginnersWings->isEnabled;
}

void HomeFigures::showBeginnersWings() {
    if (beginnersWings) return;
    int64_t end = LocalSaveData::endTimeBeginnersWings();
    // A waiting or finished hour, or a save that holds no time, starts nothing.
    if (end < kStartNow) return;
    if (end == kStartNow) {
        end = Session::timeStampFromServer + BeginnersWings::APPLY_TIME;
        LocalSaveData::endTimeBeginnersWings(end);
        startOnServer(*this);
    }

    auto box = platform::core::makeRef<BeginnersWings>();
    box->elapsedTime = elapsedOf(end);
    box->calcTimer();
    if (!box->isEnabled) {
        box->dispose();
        LocalSaveData::endTimeBeginnersWings(kOver);
        tower.projectTimeBonusRatio = BeginnersWingsRules::NO_BONUS;
        return;
    }
    // At the top bar's lower edge, at its left end: over the tower's wall, clear of the floor
    // signs in the middle and the gauges and reward buttons on the right, and of the ranking
    // list's header.
    box->setPosition(kLeftOfStage, home_.topbarHeight - kAboveTopBarEdge);
    box->addEventListener(BeginnersWings::OPEN,
                          [this](platform::display::Event&) { showBeginnersWingsInfo(); });
    // Over everything of the game's own, under its dialogs.
    if (platform::display::Sprite* holder = home_.overlay()) holder->addChild(box);
    beginnersWings = box;
    tower.projectTimeBonusRatio = BeginnersWingsRules::BONUS_RATIO;
}

void HomeFigures::showBeginnersWingsInfo() {
    dialogs_.alert(Root::SYS_TXT["ALERT_BEGINNERS_WING_1"]);
}

void HomeFigures::calcBeginnersWingsTimer() {
    if (beginnersWings) beginnersWings->calcTimer();
}

void HomeFigures::showBeginnersWingsAtHome() {
    if (!beginnersWings) return;
    beginnersWings->setVisible(true);
    beginnersWings->elapsedTime = elapsedOf(LocalSaveData::endTimeBeginnersWings());
}

void HomeFigures::resumeBeginnersWings() {
    if (!isBeginnersWingsEnabled()) return;
    countFromClock(*beginnersWings, LocalSaveData::endTimeBeginnersWings());
}

}  // namespace game::screens
