// Visitors of the tower: the customer who waits in the lobby with a special project, the spy
// and the reporter who roam a floor and pay a little for every tap until the tenth sends them
// away, and the lobby's gift box: it shows up now and then while a video can be shown (the tick
// decides, by the account's seeded roll that the server shares), and a tap offers a video whose
// end the server pays with a gift.
#include <cmath>

#include "game/screens/HomeFigures.hpp"

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/VisitorRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/figures/FigureArt.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/figures/RisingAmount.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/Random.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::display::Event;
using platform::display::MovieClip;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr double kLobbyFigureY = 93;
// A customer who has just arrived starts at 600; one rebuilt with home and no kept figure stands
// at 510.
constexpr double kCustomerArrivalX = 600;
constexpr double kCustomerBuildX = 510;
// Measured down from the top of the visitor's floor. After a hit the figure is set back to this
// height outright, not lowered by the jump, so jumps stacked by quick taps are undone together.
constexpr double kSpyY = 104, kReporterY = 98;
constexpr double kSpyWidth = 72, kReporterWidth = 78;
constexpr double kSpyFps = 5, kSpyHitFps = 15, kReporterFps = 3;
constexpr double kSpyJump = 50, kReporterJump = 6;
constexpr int32_t kTapsToLeave = 10;
// The hit mark loses 0.1 alpha a frame, so one that starts opaque has faded after about 10 frames.
// It stays in the tower until frame 16 because its frames also time the figure's recovery.
constexpr int32_t kHitFrames = 15;
constexpr int32_t kReporterTurnFrames = 5;
// The gift box and its shine.
constexpr double kPixelScale = 6;
constexpr double kBoxX = 470;
constexpr double kBoxBelowLobbyTop = 96;
constexpr double kShineFps = 5;
constexpr int32_t kGiftBoxQuestion = 160;

// The customer stands behind the event button, which stays in sight where the figure waits.
void addBehind(platform::display::Sprite& tower, const platform::display::DisplayObject* front,
               const platform::core::Ref<platform::display::DisplayObject>& figure) {
    // With no front object, or one that is not a child of the tower, the index is negative and the
    // figure is added last. Otherwise the figure takes the front object's index, which moves that
    // object one place up and draws it over the figure.
    const int index = front ? tower.getChildIndex(front) : -1;
    if (index < 0)
        tower.addChild(figure);
    else
        tower.addChildAt(figure, index);
}

// Gives from up to from + count - 1 for a next() in [0, 1): with (-40, 80), a roll of 0 gives -40,
// 0.5 gives 0 and 0.999 gives 39.
int32_t randomWhole(int32_t from, int32_t count) {
    return from +
           static_cast<int32_t>(std::floor(platform::runtime::Random::shared().next() * count));
}

}  // namespace

// Records and saves the visit whether or not home is on screen, but draws the customer only when
// it is; createCustomerArt can build the figure later from the same fields. An even dice picks
// 6002, an odd one 6003, and a floor above the highest open one changes nothing.
void HomeFigures::showCustomer(int32_t floorNum, int32_t dice, bool atHome) {
    if (floorNum > tower.currentMaxFloorNum) return;
    figures.customerId = dice % 2 == 0 ? "6002" : "6003";
    figures.customerFloorNum = floorNum;
    if (platform::ui::ScrollContainer* container = home_.container(); atHome && container) {
        // placeCustomerArt just drops its reference, so the earlier figure has to leave the tower
        // here or it could stay drawn beside the new one.
        if (customerArt) customerArt->removeFromParent(true);
        placeCustomerArt(
            *container,
            figures.beforeCustomerArt ? figures.beforeCustomerArt->x : kCustomerArrivalX,
            -FigureMotion::PIXEL_SCALE);
    }
    figures.timeStampForCustomer = Session::timeStampFromServer;
    auto& save = LocalSaveData::getData();
    save.setText("customerId", figures.customerId);
    save.setWhole("customerFloorNum", figures.customerFloorNum);
    save.setWhole("timeStampForCustomer", figures.timeStampForCustomer);
    save.flush();
}

// Rebuilds the waiting customer from the recorded id, at the kept place and facing if there are
// any. With no id it returns before placeCustomerArt, which would show the event button.
void HomeFigures::createCustomerArt() {
    customerArt = nullptr;
    platform::ui::ScrollContainer* container = home_.container();
    if (figures.customerId.empty() || !container) return;
    const auto& kept = figures.beforeCustomerArt;
    placeCustomerArt(
        *container, kept ? kept->x : kCustomerBuildX,
        kept && kept->facing > 0 ? FigureMotion::PIXEL_SCALE : -FigureMotion::PIXEL_SCALE);
}

// Shared by a fresh arrival and a rebuild; a negative scaleX mirrors the picture. If the clip
// cannot be made, customerArt stays null, yet the event button is still shown.
void HomeFigures::placeCustomerArt(platform::ui::ScrollContainer& container, double x,
                                   double scaleX) {
    customerArt = nullptr;
    if (auto art = FigureArt::make("staff" + figures.customerId + "_", FigureMotion::WALK_FPS)) {
        art->setScaleX(scaleX);
        art->setPosition(x, TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + kLobbyFigureY);
        FigureMotion::stand(*art);
        figures.customerState =
            figures.beforeCustomerState != 0 ? figures.beforeCustomerState : FigureState::STOP;
        if (figures.customerState == FigureState::MOVE) FigureMotion::walk(*art);
        addBehind(container.content(), home_.eventProjectBtn(), art);
        customerArt = art;
    }
    if (auto* button = home_.eventProjectBtn()) button->setVisible(true);
}

// Builds both visitors even when neither is on a visit: an absent one is hidden and stands still,
// with its tap listener already in place. The tap counts start again from zero with each build.
void HomeFigures::createSpyAndReporter() {
    figures.spyTouchedNum = 0;
    figures.reporterTouchedNum = 0;
    platform::ui::ScrollContainer* container = home_.container();
    if (!container) return;
    platform::display::Sprite& towerView = container->content();
    const auto place = [&](const char* frames, double fps,
                           const std::optional<HomeFiguresState::KeptFigure>& kept, bool on,
                           int32_t floor, double below, int32_t& state) -> ClipRef {
        auto art = FigureArt::make(frames, fps);
        if (!art) return nullptr;
        art->setTouchable(true);
        art->setX(kept ? kept->x : 6);
        if (kept && kept->facing < 0) art->setScaleX(-FigureMotion::PIXEL_SCALE);
        FigureMotion::stand(*art);
        // A visit counts only if its floor lies between 1 and the highest open one. Otherwise
        // floor 0 gives the height, the clip is hidden and the state, written through the
        // reference into figures, becomes STOP.
        const bool onFloor = on && floor >= 1 && floor <= tower.currentMaxFloorNum;
        art->setY(TowerGeometry::floorTop(onFloor ? floor : 0, tower.currentMaxFloorNum) + below);
        art->setVisible(onFloor);
        state = onFloor ? FigureState::MOVE : FigureState::STOP;
        if (onFloor) art->play();
        towerView.addChild(art);
        return art;
    };
    auto spy = place("spy_", kSpyFps, figures.beforeSpyArt, figures.isSpyOn, figures.spyFloorNum,
                     kSpyY, figures.spyState);
    auto reporter =
        place("reporterWalk_", kReporterFps, figures.beforeReporterArt, figures.isReporterOn,
              figures.reporterFloorNum, kReporterY, figures.reporterState);
    spyArt = spy;
    reporterArt = reporter;
    if (spy) spy->setName("spy");
    if (reporter) reporter->setName("reporter");

    // Each tap shows its own hit mark that fades over 15 frames.
    const auto hitMark = [this](MovieClip& figure, std::function<void(int32_t frame)> onFrame) {
        platform::ui::ScrollContainer* container = home_.container();
        if (!container || !Root::assets) return;
        auto picture = Root::assets->getTexture("attack");
        if (!picture) return;
        auto mark = makeRef<platform::display::Image>(picture);
        mark->setName("attack");
        mark->setScale(FigureMotion::PIXEL_SCALE);
        mark->setTouchable(false);
        // x is the left edge of a figure facing right and the right edge of a mirrored one, hence
        // two offsets. For a figure facing right at x 200 the mark lands between 104 and 183.
        const double left = FigureMotion::facesRight(figure) ? 56 : 138;
        mark->setPosition(figure.x() - left + randomWhole(-40, 80),
                          figure.y() - 56 + randomWhole(-40, 80));
        container->content().addChild(mark);
        auto frame = std::make_shared<int32_t>(0);
        // The mark owns the listener below, so a strong reference in it would keep the mark alive
        // through itself.
        platform::core::Weak<platform::display::Image> weak(mark.get());
        mark->addEventListener(Event::ENTER_FRAME, [weak, frame, onFrame](Event&) {
            auto* self = weak.get();
            if (!self) return;
            ++*frame;
            self->setAlpha(std::max(0.0, self->alpha() - 0.1));
            // Runs before the removal so that the callback also gets frame 16, the first past
            // kHitFrames, at which the figures recover.
            onFrame(*frame);
            if (*frame > kHitFrames) self->removeFromParent(true);
        });
    };

    if (spy)
        spy->addEventListener(TouchEvent::TOUCH, [this, hitMark](Event& e) {
            auto* touch = dynamic_cast<TouchEvent*>(&e);
            auto* figure = FigureArt::clip(spyArt.get());
            // Only the start of a touch counts; the move and lift of the same finger would
            // otherwise be claimed as further taps.
            if (!touch || touch->phase() != TouchPhase::Began || !figure) return;
            figure->setFps(kSpyHitFps);
            figure->setY(figure->y() - kSpyJump);
            hitMark(*figure, [this](int32_t frame) {
                auto* spy = FigureArt::clip(spyArt.get());
                if (frame <= kHitFrames || !spy) return;
                spy->setFps(kSpyFps);
                spy->setY(TowerGeometry::floorTop(figures.spyFloorNum, tower.currentMaxFloorNum) +
                          kSpyY);
            });
            sounds_.spySlapSoundPlay();
            // Must come before the count goes up and the timestamp is cleared, since the reward is
            // worked out from both. The first tap goes in as number 0 and the tenth as 9, still
            // with the time the visit began.
            getRewardByAttackNPC("spy");
            if (++figures.spyTouchedNum >= kTapsToLeave) {
                // The tenth tap hides the clip but leaves it in the tower, so an answer that comes
                // later can still place its amount by it.
                figure->setVisible(false);
                figures.isSpyOn = false;
                figures.spyTouchedNum = 0;
                figures.spyShowTimestamp = 0;
            }
        });
    if (reporter)
        reporter->addEventListener(TouchEvent::TOUCH, [this, hitMark](Event& e) {
            auto* touch = dynamic_cast<TouchEvent*>(&e);
            auto* figure = FigureArt::clip(reporterArt.get());
            if (!touch || touch->phase() != TouchPhase::Began || !figure) return;
            // Taken before face() turns the figure, so that frame 6 can put back both the place
            // and the side it faced.
            const double beforeX = figure->x();
            const bool facedRight = FigureMotion::facesRight(*figure);
            figure->setY(figure->y() - kReporterJump);
            // Turns to look at the player, the picture staying where it was.
            FigureMotion::face(*figure, !facedRight, kReporterWidth);
            // Frames 1 to 5 leave the reporter turned, frame 6 restores side and place and stands
            // the figure still, and frame 16 sets it walking again at floor height.
            hitMark(*figure, [this, beforeX, facedRight](int32_t frame) {
                auto* reporter = FigureArt::clip(reporterArt.get());
                if (!reporter || frame <= kReporterTurnFrames) return;
                if (frame == kReporterTurnFrames + 1) {
                    reporter->setScaleX(facedRight ? FigureMotion::PIXEL_SCALE
                                                   : -FigureMotion::PIXEL_SCALE);
                    reporter->setX(beforeX);
                    figures.reporterState = FigureState::STOP;
                    FigureMotion::stand(*reporter);
                }
                if (frame > kHitFrames) {
                    figures.reporterState = FigureState::MOVE;
                    reporter->play();
                    reporter->setY(TowerGeometry::floorTop(figures.reporterFloorNum,
                                                           tower.currentMaxFloorNum) +
                                   kReporterY);
                }
            });
            sounds_.cameraSoundPlay();
            getRewardByAttackNPC("reporter");
            if (++figures.reporterTouchedNum >= kTapsToLeave) {
                figure->setVisible(false);
                figures.isReporterOn = false;
                figures.reporterTouchedNum = 0;
                figures.reporterShowTimestamp = 0;
            }
        });
}

// Works out the tap's amount from the visitor seed, the time the visit began, the tap's number and
// the player's level, and sends it as the claim. Any type but spy is taken as the reporter.
// Without user data, a net manager or a player nothing is sent, though the caller still counts the
// tap.
void HomeFigures::getRewardByAttackNPC(const std::string& type) {
    if (!Session::userData || !Root::netManager || !player) return;
    const int32_t level = PlayerLevels::levelOf(textToInt(player->gamerExp));
    const bool spy = type == "spy";
    // The server pays only taps on a visit it knows its seed brought, each what the seed rolls
    // for it; it tells the amount, which the game shows.
    const int64_t appearedAt = spy ? figures.spyShowTimestamp : figures.reporterShowTimestamp;
    const int64_t claimed = VisitorRules::tapReward(
        figures.visitorSeed, spy ? VisitorRules::Visitor::SPY : VisitorRules::Visitor::REPORTER,
        appearedAt, spy ? figures.spyTouchedNum : figures.reporterTouchedNum, level);
    Root::netManager->getRewardAttackSpy(*Session::userData, static_cast<int32_t>(claimed), type,
                                         appearedAt,
                                         [self = platform::core::Weak<HomeFigures>(this), type,
                                          claimed](const ServerAnswer& answer) {
                                             HomeFigures* figures = self.get();
                                             if (figures)
                                                 figures->onTapRewarded(answer, type, claimed);
                                         });
}

// Nothing is shown or changed unless the server reports success. The balance is then taken whole
// from the answer, not added up here, while the shown reward falls back on the claimed amount if
// the answer names none.
void HomeFigures::onTapRewarded(const ServerAnswer& answer, const std::string& type,
                                int64_t claimed) {
    if (!answer.equals("success", 1) || !player) return;
    const int64_t reward = answer.has("reward_money") ? answer.toInt64("reward_money") : claimed;
    player->money = answer.text("gamerMoney");
    if (topBar_.moneyNumText)
        topBar_.moneyNumText->setText(NumberFormat::style1(answer.text("gamerMoney")));
    platform::ui::ScrollContainer* container = home_.container();
    if (const ObjectRef& visitor = type == "spy" ? spyArt : reporterArt; visitor && container) {
        // The picture extends right from x when facing right and left from it when mirrored. With
        // width 72 and x 300 the centre is 336 in the first case and 264 in the second.
        const double width = std::abs(visitor->width());
        const double centre = FigureMotion::facesRight(*visitor) ? visitor->x() + width / 2
                                                                 : visitor->x() - width / 2;
        RisingAmount::show(container->content(), centre, visitor->y(), reward);
    }
    sounds_.coinSoundPlay();
    wiring_.billRain(reward);
}

// Builds the box and its shine whether or not the box is on; isGiftBoxOn decides here only if they
// are seen and if the shine plays.
void HomeFigures::createGiftBox() {
    platform::ui::ScrollContainer* container = home_.container();
    if (!container) return;
    const double top = TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + kBoxBelowLobbyTop;
    giftBoxBtn = makeRef<platform::display::Button>(Root::texture("gift"));
    giftBoxBtn->setName("giftBoxBtn");
    giftBoxBtn->setScale(kPixelScale);
    giftBoxBtn->setPosition(kBoxX, top);
    giftBoxBtn->setVisible(figures.isGiftBoxOn);
    giftBoxBtn->addEventListener(Event::TRIGGERED, [this](Event& event) {
        event.stopPropagation();
        if (!figures.isGiftBoxListening) return;
        sounds_.giftOpenSoundPlay();
        Dialogs::Question question{kGiftBoxQuestion, 0, "", -1, [this] {
                                       // Turned off before the video is asked for, so that further
                                       // taps on the box are ignored. Once a video starts, this
                                       // handler does not turn it back on; createGiftBox does so
                                       // at the next build.
                                       figures.isGiftBoxListening = false;
                                       if (wiring_.playRewardedVideo("gift")) return;
                                       // No video after all: the player is told, and the box
                                       // stays to be tried again.
                                       dialogs_.alert(Root::SYS_TXT["NOT_READY_AD"]);
                                       figures.isGiftBoxListening = true;
                                   }};
        dialogs_.alertQuestion(Root::SYS_TXT["AD_MOVIE_EXPLAIN"], std::move(question));
    });

    giftShiningArt = nullptr;
    if (Root::assets) {
        auto frames = Root::assets->getTextures("giftShining_");
        if (!frames.empty()) {
            giftShiningArt = makeRef<platform::display::MovieClip>(std::move(frames), kShineFps);
            giftShiningArt->setName("giftShining");
            giftShiningArt->setScale(kPixelScale);
            giftShiningArt->setTouchable(false);
            const double boxWidth = giftBoxBtn->width();
            const double boxHeight = giftBoxBtn->height();
            // Centres the shine on the box: a box 100 wide with a shine 140 wide would put the
            // shine at 470 - 20 = 450.
            giftShiningArt->setPosition(kBoxX + (boxWidth - giftShiningArt->width()) / 2,
                                        top + (boxHeight - giftShiningArt->height()) / 2);
            giftShiningArt->setVisible(figures.isGiftBoxOn);
            if (figures.isGiftBoxOn)
                giftShiningArt->play();
            else
                giftShiningArt->stop();
            if (auto* stage = platform::display::Stage::current())
                stage->juggler().add(giftShiningArt);
            container->addChild(giftShiningArt);
        }
    }
    // Added after the shine so that the box is drawn over it.
    container->addChild(giftBoxBtn);
    figures.isGiftBoxListening = true;
}

}  // namespace game::screens
