/*
 * Shows one new level with its reward in a centred modal window, and claims that reward when the
 * button is pressed. The constructor draws everything from the level it is given; takeReward()
 * first closes the window and then sends the request. Both read the amounts from PlayerLevels, so
 * the player sees the sums that are posted. The server's answer goes to a callback that no longer
 * depends on the window.
 */
#include "game/view/tower/LevelUpWindow.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/SoundManager.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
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

constexpr double kPanelWidth = 540;
constexpr double kPanelHeight = 440;
constexpr double kInnerInset = 6;
constexpr uint32_t kPanelColor = 0xCCC6B3;
constexpr double kPixelScale = 6;
constexpr double kTextSize = 24;
constexpr double kBannerWidth = 480;
constexpr double kVeilAlpha = 0.5;

}  // namespace

LevelUpWindow::LevelUpWindow(int32_t level, double screenHeight, OnAnswer onAnswer)
    : level_(level), onAnswer_(std::move(onAnswer)) {
    setName("levelUpWindow");

    // Its own veil makes it modal: it takes every touch beneath.
    auto veil = makeRef<Quad>(kStageWidth, screenHeight, 0x000000);
    veil->setAlpha(kVeilAlpha);
    addChild(veil);
    const double left = (kStageWidth - kPanelWidth) / 2;
    // Centred, so on a screen 960 high the panel starts at (960 - 440) / 2 = 260; all the offsets
    // below are counted from this corner.
    const double top = (screenHeight - kPanelHeight) / 2;
    auto panel = makeRef<Quad>(kPanelWidth, kPanelHeight, kPanelColor);
    panel->setPosition(left, top);
    addChild(panel);
    auto inner =
        makeRef<Quad>(kPanelWidth - 2 * kInnerInset, kPanelHeight - 2 * kInnerInset, kPanelColor);
    inner->setPosition(left + kInnerInset, top + kInnerInset);
    addChild(inner);

    // The banner is as wide on the panel whatever its picture's resolution, so its title can be
    // drawn fine enough to read.
    if (auto banner = Root::texture("levelUpBackImg"))
        addPicture("levelUpBackImg", kBannerWidth / banner->width(), kStageWidth / 2, top + 130);
    addPicture(PlayerLevels::titleIconName(level), kPixelScale, left + 110, top + 270);
    // The old level is taken to be one less than the new: for level 5 the line reads "4 → 5".
    addText(std::to_string(level - 1) + " → " + std::to_string(level), left + 180, top + 240, 200);
    addText(Root::SYS_TXT["REWARD"], left + 180, top + 275, 200);
    addPicture("moneyIcon", 1, left + 200, top + 322);
    addText(NumberFormat::style1(PlayerLevels::rewardMoney(level)), left + 225, top + 307, 120);
    addPicture("cubeIcon", 1, left + 380, top + 322);
    addText(std::to_string(PlayerLevels::REWARD_CUBE), left + 405, top + 307, 60);

    auto confirm = makeRef<Button>(Root::texture("confirmBtn"));
    confirm->setName("confirmBtn");
    confirm->setPosition((kStageWidth - confirm->width()) / 2, top + kPanelHeight - 80);
    // Captures a plain pointer, since the window already owns the button through its children. A
    // counted reference here would make the two hold each other and neither would be freed.
    confirm->addEventListener(Event::TRIGGERED, [this](Event&) { takeReward(); });
    addChild(confirm);
}

void LevelUpWindow::addPicture(const std::string& name, double scale, double centreX,
                               double centreY) {
    // Placed by its centre, unlike the texts, which are placed by their corner. The size is read
    // after setScale(), so it is the shown one: a picture 20 wide at scale 6 starts 60 left of the
    // centre. A picture that is not there is skipped and leaves its place empty.
    auto texture = Root::texture(name);
    if (!texture) return;
    auto image = makeRef<Image>(texture);
    image->setName(name);
    image->setScale(scale);
    image->setTouchable(false);
    image->setPosition(centreX - image->width() / 2, centreY - image->height() / 2);
    addChild(image);
}

void LevelUpWindow::addText(const std::string& text, double x, double y, double width) {
    auto field = makeRef<TextField>(width, 30, text, AppSettings::fontName, kTextSize, 0x000000);
    // Every text gets one height of 30, and a text too long for its width is shrunk.
    field->setAutoScale(true);
    field->setPosition(x, y);
    field->setTouchable(false);
    addChild(field);
}

void LevelUpWindow::takeReward() {
    SoundManager::buttonSoundPlay();
    // The window goes at once; the reward is the answer's to pay.
    Ref<LevelUpWindow> self(this);
    // From here on the window is taken apart while its own button's listener is still running. The
    // reference above keeps it alive, as level_ and onAnswer_ are still read below.
    ModalStack::close(this);
    removeFromParent();
    dispose();
    // With no network manager or no player data the window still closes, but nothing is posted and
    // onAnswer_ is not called.
    if (!Root::netManager || !Session::userData) return;
    // The callback owns onAnswer and does not touch the window, so the answer may come long after
    // the window is gone.
    Root::netManager->levelUpReward(*Session::userData, PlayerLevels::rewardMoney(level_),
                                    PlayerLevels::REWARD_CUBE,
                                    [onAnswer = std::move(onAnswer_)](const ServerAnswer& answer) {
                                        if (onAnswer) onAnswer(answer);
                                    });
}

}  // namespace game
