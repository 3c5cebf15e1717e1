/*
 * Lays out a framed strip with a title, a countdown and one button over the whole of it, and turns
 * that button's press into the OPEN event. The countdown keeps no clock: each calcTimer call
 * counts as one second and derives the time left from elapsedTime, which outside code may
 * overwrite between calls.
 */
#include "game/view/wings/BeginnersWings.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/Ink.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr uint32_t kFrameColor = 0xCCC6B3;
constexpr uint32_t kFaceColor = 0xFFFFFF;
constexpr double kInset = 6;
constexpr double kTextSize = 20;
constexpr uint32_t kTitleColor = 0x000000;
constexpr uint32_t kTimeColor = Ink::RED;

}  // namespace

BeginnersWings::BeginnersWings() {
    setName("beginnersWings");
    auto frame = makeRef<Quad>(FRAME_WIDTH, FRAME_HEIGHT, kFrameColor);
    frame->setTouchable(false);
    addChild(frame);
    // Inset on all four sides, so the frame quad shows as a 6 unit border around a 238 x 28 face.
    auto face = makeRef<Quad>(FRAME_WIDTH - 2 * kInset, FRAME_HEIGHT - 2 * kInset, kFaceColor);
    face->setPosition(kInset, kInset);
    face->setTouchable(false);
    addChild(face);

    auto title = makeRef<TextField>(140, 30, Root::SYS_TXT["TITLE_BEGINNERS_WING"] + "  : ",
                                    AppSettings::fontName, kTextSize, kTitleColor);
    title->setName("beginnersWingsTitle");
    title->setPosition(kInset, kInset);
    title->setTouchable(false);
    addChild(title);
    tfTime_ = makeRef<TextField>(130, 30, "", AppSettings::fontName, kTextSize, kTimeColor);
    tfTime_->setName("beginnersWingsTime");
    // Ends at 124 + 130 = 254, the FULL_WIDTH of the header; a change to either number has to be
    // carried over there.
    tfTime_->setPosition(124, kInset);
    tfTime_->setTouchable(false);
    addChild(tfTime_);

    // Without its picture the button is a bare touch area of the same size.
    auto picture = Root::texture("floorTransBtn");
    btnInfo_ = picture ? makeRef<platform::display::Button>(picture)
                       : makeRef<platform::display::Button>(FRAME_WIDTH, FRAME_HEIGHT);
    btnInfo_->setName("beginnersWingsInfoBtn");
    // A texture brings its own size, so both dimensions are forced to the frame's.
    btnInfo_->setWidth(FRAME_WIDTH);
    btnInfo_->setHeight(FRAME_HEIGHT);
    btnInfo_->addEventListener(Event::TRIGGERED, [this](Event& event) {
        // The button's own event ends here, so listeners further up get OPEN instead of a second
        // report of the same tap.
        event.stopPropagation();
        dispatchEventWith(OPEN);
    });
    // Added last to lie above the other children, which are all untouchable.
    addChild(btnInfo_);
}

void BeginnersWings::calcTimer() {
    ++elapsedTime;
    // Worked out afresh on each call, so a new elapsedTime shows at the next tick.
    const int32_t left = APPLY_TIME - elapsedTime;
    // The flag drops before the text is set, so zero or a negative time is never written: the last
    // value drawn is one second. Nothing here raises the flag again.
    if (left <= 0) isEnabled = false;
    if (isEnabled) tfTime_->setText(secondToHour(left));
}

std::string BeginnersWings::secondToHour(int32_t seconds) {
    return NumberFormat::secondToHour(static_cast<int64_t>(seconds));
}

}  // namespace game
