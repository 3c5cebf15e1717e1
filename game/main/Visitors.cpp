// Visitors of the tower: the customer who waits in the lobby with a special project, and the spy
// and the reporter who roam a floor and pay a little for every tap until the tenth sends them
// away.
#include <cmath>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/VisitorRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/view/figures/FigureArt.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "game/view/figures/RisingAmount.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;
using platform::display::MovieClip;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// Heights in this group are distances below the top of the lobby or of a floor, as TowerGeometry
// gives it, not positions in the tower.
constexpr double kLobbyFigureY = 93;
// Used by showCustomer for a customer with no kept position, while createCustomerArt starts such a
// one at kCustomerBuildX.
constexpr double kCustomerArrivalX = 600;
constexpr double kCustomerBuildX = 510;
constexpr double kSpyY = 104, kReporterY = 98;
constexpr double kSpyWidth = 72, kReporterWidth = 78;
constexpr double kSpyFps = 5, kSpyHitFps = 15, kReporterFps = 3;
constexpr double kSpyJump = 50, kReporterJump = 6;
constexpr int32_t kTapsToLeave = 10;
// Also the clock of the figures' reactions: on the frame after this count, the 16th, the mark goes
// and the figure is put back.
constexpr int32_t kHitFrames = 15;
// Must not be greater than kHitFrames: the reporter turns back on the frame after this one, and
// the mark that counts the frames is gone after the 16th.
constexpr int32_t kReporterTurnFrames = 5;

// The customer stands behind the event button, which stays in sight where the figure waits.
void addBehind(platform::display::Sprite& tower, const platform::display::DisplayObject* front,
               const platform::core::Ref<platform::display::DisplayObject>& figure) {
    // Taking the button's own index pushes the button one place up: with the button at 4 the
    // figure gets 4 and the button 5. If the button is missing or not a child of this layer, the
    // figure goes on top.
    const int index = front ? tower.getChildIndex(front) : -1;
    if (index < 0)
        tower.addChild(figure);
    else
        tower.addChildAt(figure, index);
}

// Gives whole numbers from `from` up to from + count - 1: with -40 and 80 a draw of 0 gives -40,
// 0.5 gives 0, and the highest is 39.
int32_t randomWhole(int32_t from, int32_t count) {
    return from +
           static_cast<int32_t>(std::floor(platform::runtime::Random::shared().next() * count));
}

}  // namespace

// Brings a customer for a floor that exists; one above the top floor is refused before anything
// changes. The figure is made only while home is on show, but the customer is recorded and saved
// in either case, so createCustomerArt can build the figure later from the record.
void Main::showCustomer(int32_t floorNum, int32_t dice) {
    if (floorNum > tower.currentMaxFloorNum) return;
    // An even roll picks 6002 and an odd one 6003: 4 gives the first, 7 the second.
    customerId = dice % 2 == 0 ? "6002" : "6003";
    customerFloorNum = floorNum;
    if (windowRouter.current() == HOME_WINDOW && homeTower) {
        // The previous figure is taken out before a new one is made, so that two customers do not
        // stand in the lobby, even if making the new art then fails.
        if (customerArt) customerArt->removeFromParent(true);
        customerArt = nullptr;
        if (auto art = FigureArt::make("staff" + customerId + "_", FigureMotion::WALK_FPS)) {
            // The negative scale mirrors the picture, so the customer faces left here whatever way
            // a kept one faced. Its position, though, is taken over if one was kept.
            art->setScaleX(-FigureMotion::PIXEL_SCALE);
            art->setPosition(beforeCustomerArt ? beforeCustomerArt->x : kCustomerArrivalX,
                             TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + kLobbyFigureY);
            FigureMotion::stand(*art);
            // A kept state of 0 counts as none and becomes STOP. The figure has been made to stand
            // already, so only MOVE needs a further step.
            customerState = beforeCustomerState != 0 ? beforeCustomerState : FigureState::STOP;
            if (customerState == FigureState::MOVE) FigureMotion::walk(*art);
            addBehind(homeTower->figureLayer(), homeTower->eventProjectBtn.get(), art);
            customerArt = art;
        }
        if (homeTower && homeTower->eventProjectBtn) homeTower->eventProjectBtn->setVisible(true);
    }
    timeStampForCustomer = Session::timeStampFromServer;
    auto& save = LocalSaveData::getData();
    save.setText("customerId", customerId);
    save.setWhole("customerFloorNum", customerFloorNum);
    save.setWhole("timeStampForCustomer", timeStampForCustomer);
    save.flush();
}

// Puts the recorded customer into the home tower. It drops its reference to the earlier figure
// without removing that figure from a layer, as showCustomer does, so the tower's layer should not
// still hold one. With no customer or no tower nothing is built.
void Main::createCustomerArt() {
    customerArt = nullptr;
    if (customerId.empty() || !homeTower) return;
    if (auto art = FigureArt::make("staff" + customerId + "_", FigureMotion::WALK_FPS)) {
        // Here the kept direction counts as well: a positive facing gives the unmirrored picture,
        // while a negative one or no kept figure gives the mirrored one.
        art->setScaleX(beforeCustomerArt && beforeCustomerArt->facing > 0
                           ? FigureMotion::PIXEL_SCALE
                           : -FigureMotion::PIXEL_SCALE);
        art->setPosition(beforeCustomerArt ? beforeCustomerArt->x : kCustomerBuildX,
                         TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + kLobbyFigureY);
        FigureMotion::stand(*art);
        customerState = beforeCustomerState != 0 ? beforeCustomerState : FigureState::STOP;
        if (customerState == FigureState::MOVE) FigureMotion::walk(*art);
        addBehind(homeTower->figureLayer(), homeTower->eventProjectBtn.get(), art);
        customerArt = art;
    }
    if (homeTower && homeTower->eventProjectBtn) homeTower->eventProjectBtn->setVisible(true);
}

// Builds both roaming visitors for the current tower and wires their taps. Each figure is made
// even when its visit is not on; it then lies hidden and stopped. Both tap counts start again from
// zero.
void Main::createSpyAndReporter() {
    spyTouchedNum = 0;
    reporterTouchedNum = 0;
    if (!homeTower) return;
    platform::display::Sprite& towerView = homeTower->figureLayer();
    // Makes one figure and sets that visitor's state through the reference. It returns null when
    // there is no art, and the state then keeps its old value.
    const auto place = [&](const char* frames, double fps, const std::optional<KeptFigure>& kept,
                           bool on, int32_t floor, double below, int32_t& state) -> ClipRef {
        auto art = FigureArt::make(frames, fps);
        if (!art) return nullptr;
        art->setTouchable(true);
        art->setX(kept ? kept->x : 6);
        // A kept x belongs to the mirrored or the unmirrored picture, so the direction must be
        // restored together with it or the figure would appear shifted by its width.
        if (kept && kept->facing < 0) art->setScaleX(-FigureMotion::PIXEL_SCALE);
        FigureMotion::stand(*art);
        // The visit must be on and its floor must exist: a visitor of floor 5 in a tower of 4 is
        // hidden. A hidden figure is placed by floor 0, so floorTop is not asked for a floor
        // outside the tower.
        const bool onFloor = on && floor >= 1 && floor <= tower.currentMaxFloorNum;
        art->setY(TowerGeometry::floorTop(onFloor ? floor : 0, tower.currentMaxFloorNum) + below);
        art->setVisible(onFloor);
        state = onFloor ? FigureState::MOVE : FigureState::STOP;
        if (onFloor) art->play();
        towerView.addChild(art);
        return art;
    };
    auto spy = place("spy_", kSpyFps, beforeSpyArt, isSpyOn, spyFloorNum, kSpyY, spyState);
    auto reporter = place("reporterWalk_", kReporterFps, beforeReporterArt, isReporterOn,
                          reporterFloorNum, kReporterY, reporterState);
    // The tap handlers and their later frames look the figures up through these members each time
    // and stop when the member is empty.
    spyArt = spy;
    reporterArt = reporter;
    if (spy) spy->setName("spy");
    if (reporter) reporter->setName("reporter");

    // Each tap shows its own hit mark that fades over 15 frames.
    const auto hitMark = [this](MovieClip& figure, std::function<void(int32_t frame)> onFrame) {
        if (!homeTower || !Root::assets) return;
        auto picture = Root::assets->getTexture("attack");
        if (!picture) return;
        auto mark = makeRef<platform::display::Image>(picture);
        mark->setName("attack");
        mark->setScale(FigureMotion::PIXEL_SCALE);
        mark->setTouchable(false);
        // The offset depends on the direction because x marks the left edge of a figure facing
        // right and the right edge of a mirrored one.
        const double left = FigureMotion::facesRight(figure) ? 56 : 138;
        // Each tap scatters its mark by -40 to 39 both ways. A figure at x 200 facing right gives
        // a left edge between 104 and 183.
        mark->setPosition(figure.x() - left + randomWhole(-40, 80),
                          figure.y() - 56 + randomWhole(-40, 80));
        homeTower->figureLayer().addChild(mark);
        // Shared through a pointer because a listener that is not mutable cannot change its
        // captured copies, and the count must last from frame to frame.
        auto frame = std::make_shared<int32_t>(0);
        // The listener belongs to the mark, so a strong reference inside it would keep the mark
        // alive through itself.
        platform::core::Weak<platform::display::Image> weak(mark.get());
        mark->addEventListener(Event::ENTER_FRAME, [weak, frame, onFrame](Event&) {
            auto* self = weak.get();
            if (!self) return;
            ++*frame;
            // From an alpha of 1 the mark has faded by about the tenth frame. It stays on unseen
            // until the 16th, since its frames drive onFrame.
            self->setAlpha(std::max(0.0, self->alpha() - 0.1));
            // Runs before the removal below, so the figure's last step at frame 16 is still
            // carried out.
            onFrame(*frame);
            if (*frame > kHitFrames) self->removeFromParent(true);
        });
    };

    if (spy)
        spy->addEventListener(TouchEvent::TOUCH, [this, hitMark](Event& e) {
            auto* touch = dynamic_cast<TouchEvent*>(&e);
            auto* figure = FigureArt::clip(spyArt.get());
            // Only the start of a touch counts, so holding or dragging a finger is one tap.
            if (!touch || touch->phase() != TouchPhase::Began || !figure) return;
            figure->setFps(kSpyHitFps);
            // Each tap lifts the spy by 50 from where it is, so two quick taps raise it by 100.
            figure->setY(figure->y() - kSpyJump);
            hitMark(*figure, [this](int32_t frame) {
                auto* spy = FigureArt::clip(spyArt.get());
                // Waits for frame 16, then sets the height from the floor instead of adding 50
                // back, so quick taps leave no remainder.
                if (frame <= kHitFrames || !spy) return;
                spy->setFps(kSpyFps);
                spy->setY(TowerGeometry::floorTop(spyFloorNum, tower.currentMaxFloorNum) + kSpyY);
            });
            spySlapSoundPlay();
            // Must come before the count and the timestamp change, since both go into the reward:
            // the first tap is sent as number 0 and the tenth as number 9.
            getRewardByAttackNPC("spy");
            // The tenth tap ends the visit. The figure is hidden and not removed, so the reactions
            // still running and the reward's rising amount can find it.
            if (++spyTouchedNum >= kTapsToLeave) {
                figure->setVisible(false);
                isSpyOn = false;
                spyTouchedNum = 0;
                spyShowTimestamp = 0;
            }
        });
    if (reporter)
        reporter->addEventListener(TouchEvent::TOUCH, [this, hitMark](Event& e) {
            auto* touch = dynamic_cast<TouchEvent*>(&e);
            auto* figure = FigureArt::clip(reporterArt.get());
            if (!touch || touch->phase() != TouchPhase::Began || !figure) return;
            // Position and direction are noted before the turn, because turning moves x to keep
            // the picture in place; both are put back later.
            const double beforeX = figure->x();
            const bool facedRight = FigureMotion::facesRight(*figure);
            figure->setY(figure->y() - kReporterJump);
            // Turns to look at the player, the picture staying where it was.
            FigureMotion::face(*figure, !facedRight, kReporterWidth);
            hitMark(*figure, [this, beforeX, facedRight](int32_t frame) {
                auto* reporter = FigureArt::clip(reporterArt.get());
                // The reporter keeps looking at the player for frames 1 to 5, turns back and
                // stands at frame 6, and walks on at his floor's height at frame 16.
                if (!reporter || frame <= kReporterTurnFrames) return;
                if (frame == kReporterTurnFrames + 1) {
                    reporter->setScaleX(facedRight ? FigureMotion::PIXEL_SCALE
                                                   : -FigureMotion::PIXEL_SCALE);
                    reporter->setX(beforeX);
                    reporterState = FigureState::STOP;
                    FigureMotion::stand(*reporter);
                }
                if (frame > kHitFrames) {
                    reporterState = FigureState::MOVE;
                    reporter->play();
                    reporter->setY(
                        TowerGeometry::floorTop(reporterFloorNum, tower.currentMaxFloorNum) +
                        kReporterY);
                }
            });
            cameraSoundPlay();
            // As with the spy, the reward is asked for before the count goes up and before the
            // tenth tap clears the timestamp.
            getRewardByAttackNPC("reporter");
            if (++reporterTouchedNum >= kTapsToLeave) {
                figure->setVisible(false);
                isReporterOn = false;
                reporterTouchedNum = 0;
                reporterShowTimestamp = 0;
            }
        });
}

// Asks the server to pay one tap and shows the result once it answers. It reads the tap count and
// the appearance time of the visitor, so it must be called before either is changed for this tap.
void Main::getRewardByAttackNPC(const std::string& type) {
    if (!Session::userData || !Root::netManager || !player) return;
    const int32_t level = expToLevelForUser(textToInt(player->gamerExp));
    const bool spy = type == "spy";
    // The server pays only taps on a visit it knows its seed brought, each what the seed rolls
    // for it; it tells the amount, which the game shows.
    const int64_t appearedAt = spy ? spyShowTimestamp : reporterShowTimestamp;
    // Worked out from the seed, the visitor, the time it appeared, the tap's number and the
    // player's level. It is sent with the request and also serves as the shown amount if the
    // answer names none.
    const int64_t claimed = VisitorRules::tapReward(
        visitorSeed, spy ? VisitorRules::Visitor::SPY : VisitorRules::Visitor::REPORTER, appearedAt,
        spy ? spyTouchedNum : reporterTouchedNum, level);
    Root::netManager->getRewardAttackSpy(
        *Session::userData, static_cast<int32_t>(claimed), type, appearedAt,
        [this, type, claimed](const ServerAnswer& answer) {
            // The player is tested again, since the answer arrives later than the check at the
            // top.
            if (!answer.equals("success", 1) || !player) return;
            const int64_t reward =
                answer.has("reward_money") ? answer.toInt64("reward_money") : claimed;
            // The balance is replaced by the server's figure and not increased by the reward, so
            // several answers in a row do not add up wrongly here.
            player->money = answer.text("gamerMoney");
            if (topBar.moneyNumText)
                topBar.moneyNumText->setText(numberFormat(answer.text("gamerMoney")));
            if (const ObjectRef& visitor = type == "spy" ? spyArt : reporterArt;
                visitor && homeTower) {
                // The middle of the picture lies on different sides of x: with a width of 72 and x
                // at 200 it is 236 for a visitor facing right and 164 for one facing left.
                const double width = std::abs(visitor->width());
                const double centre = FigureMotion::facesRight(*visitor) ? visitor->x() + width / 2
                                                                         : visitor->x() - width / 2;
                RisingAmount::show(homeTower->figureLayer(), centre, visitor->y(), reward);
            }
            coinSoundPlay();
            createBillArt(reward);
        });
}

}  // namespace game
