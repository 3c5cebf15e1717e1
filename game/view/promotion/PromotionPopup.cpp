/*
 * Shows a promoted staff member jumping in front of an animated backdrop until the close button is
 * pressed. The constructor lays out all the children and starts listening to the frame event;
 * onFrame then toggles between two poses, and close ends both the animation and the popup. The
 * jumping flag also marks the popup as open, so it guards onFrame and close alike. The backdrop is
 * optional, and code that touches it later has to check for null.
 */
#include "game/view/promotion/PromotionPopup.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/utils/SoundManager.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kPanelX = 50;
constexpr double kPanelY = 274;
constexpr double kPanelWidth = 540;
constexpr double kPanelHeight = 490;
constexpr uint32_t kPanelColor = 0xCCC6B3;
constexpr uint32_t kTitleColor = 0x59564F;
constexpr double kPixelScale = 6;
constexpr double kPortraitX = 274;
constexpr double kPortraitY = 336;

// Makes a text field that ignores touches and shrinks its text to fit. The height follows the font
// size: a size of 28 gives a field 40 high.
Ref<TextField> line(const std::string& text, double x, double y, double width, double size) {
    auto field =
        makeRef<TextField>(width, size + 12, text, AppSettings::fontName, size, kTitleColor);
    field->setAutoScale(true);
    field->setPosition(x, y);
    field->setTouchable(false);
    return field;
}

}  // namespace

PromotionPopup::PromotionPopup(const std::string& staffId, const std::string& title,
                               const Layout& layout, std::function<void()> onClose)
    : onClose_(std::move(onClose)) {
    setName("promotionPopup");
    auto veil = makeRef<Quad>(kStageWidth, layout.stageHeight, 0x000000);
    veil->setAlpha(0.3);
    addChild(veil);
    // The opaque layer starts below the top bar and ends at the bottom of the gamer screen, whose
    // height is given separately from that of the stage.
    auto block =
        makeRef<Quad>(kStageWidth, layout.gamerScreenHeight - layout.topbarHeight, 0x000000);
    block->setY(layout.topbarHeight);
    addChild(block);
    auto panel = makeRef<Quad>(kPanelWidth, kPanelHeight, kPanelColor);
    panel->setPosition(kPanelX, kPanelY);
    addChild(panel);

    std::vector<Ref<platform::display::Texture>> frames;
    // Without loaded assets, or with no matching textures, frames stays empty and the popup goes
    // on without a backdrop.
    if (Root::assets) frames = Root::assets->getTextures("promoteBackImg_");
    if (!frames.empty()) {
        backdrop_ = makeRef<platform::display::MovieClip>(std::move(frames));
        backdrop_->setName("promoteBackImg_");
        backdrop_->setScale(kPixelScale);
        // The clip must not play by itself, as onFrame picks its frame to match the portrait's
        // pose.
        backdrop_->stop();
        backdrop_->setCurrentFrame(0);
        // Centred behind the portrait.
        backdrop_->setPosition(kPortraitX + 45 - backdrop_->width() / 2,
                               kPortraitY + 54 - backdrop_->height() / 2);
        backdrop_->setTouchable(false);
        addChild(backdrop_);
    }
    portrait = makeRef<Image>(Root::texture("staff" + staffId + "_01"));
    portrait->setName("promotedPortrait");
    portrait->setScale(kPixelScale);
    portrait->setPosition(kPortraitX, kPortraitY);
    portrait->setTouchable(false);
    // Remembers the resting height, so that each jump is measured from it and no drift can build
    // up.
    portraitY_ = kPortraitY;
    addChild(portrait);

    addChild(line(title, kPanelX + 20, kPanelY + 250, kPanelWidth - 40, 36));
    auto reward = line(Root::SYS_TXT["REWARD"] + ":", kPanelX + 150, kPanelY + 330, 120, 28);
    reward->setName("promotionReward");
    addChild(reward);
    auto medal = makeRef<Image>(Root::texture("medalIcon"));
    medal->setName("medalIcon");
    medal->setPosition(kPanelX + 280, kPanelY + 334);
    medal->setTouchable(false);
    addChild(medal);
    auto fame = line(REWARD_FAME, kPanelX + 320, kPanelY + 330, 80, 28);
    fame->setName("promotionFame");
    addChild(fame);

    auto closeBtn = makeRef<Button>(Root::texture("closeBtn"));
    closeBtn->setName("closeBtn");
    closeBtn->setPosition(kPanelX + kPanelWidth - closeBtn->width() / 2,
                          kPanelY - closeBtn->height() / 2);
    closeBtn->addEventListener(Event::TRIGGERED, [this](Event&) { close(); });
    addChild(closeBtn);

    addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void PromotionPopup::onFrame() {
    // Counts frames only while the popup is open, and acts on each 24th. At frame 24 the portrait
    // goes from 336 up to 312 and the backdrop to frame 1; at frame 48 both return.
    if (!jumping_ || ++frames_ % JUMP_FRAMES != 0) return;
    up_ = !up_;
    portrait->setY(up_ ? portraitY_ - JUMP_HEIGHT : portraitY_);
    if (backdrop_) backdrop_->setCurrentFrame(up_ ? 1 : 0);
}

void PromotionPopup::close() {
    // A second press finds the flag already cleared, so the sound and the callback happen once.
    if (!jumping_) return;
    SoundManager::buttonSoundPlay();
    jumping_ = false;
    removeEventListeners(Event::ENTER_FRAME);
    if (backdrop_) backdrop_->stop();
    // The parent may hold the last reference, so this one keeps the popup alive through the
    // removal and the callback.
    Ref<PromotionPopup> self(this);
    // Moved to a local so that the popup no longer holds the callback when it runs. It is called
    // last, when the popup has already left its parent.
    auto onClose = std::move(onClose_);
    removeFromParent(true);
    if (onClose) onClose();
}

}  // namespace game
