/*
 * Builds the scrolling list of applicant cards with the lobby upgrade block beneath, and turns
 * taps on it into questions, a dismissal or callbacks. build() makes the whole content anew from
 * the applicants' state, and redraw() clears the old content first, so whatever changes the
 * waiting list calls redraw() afterwards. The upgrade's state is kept in upgrade_ and outlives a
 * rebuild, while showUpgrade() and tick() only refresh parts that build() has made. Hiring,
 * renewing and finishing the upgrade end here as a question carrying the numbers needed to act on
 * a Yes.
 */
#include "game/screens/LobbyWindow.hpp"

#include <algorithm>
#include <utility>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/state/Session.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/CountdownText.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/PersonalityIndex.hpp"
#include "game/view/component/Still.hpp"
#include "platform/display/Image.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;

namespace {

// Card i starts at 110 + 160 * i inside the scrolled content, so the third card (i = 2) lies at
// 430.
constexpr double kFirstCardY = 110;
constexpr double kCardStep = 160;
constexpr double kSeparatorHeight = 6;
constexpr uint32_t kSeparatorColor = 0xCCC6B3;
constexpr double kUpgradeBelowSeparator = 50;
// The upgrade block's top when nobody waits and there is no separator to measure from.
constexpr double kUpgradeWithoutCards = 150;
constexpr double kUpgradeX = 210;
// The bar's width while the whole upgrade time still remains; it shrinks from there.
constexpr double kGaugeWidth = 78;
constexpr int32_t kSpecialApplicantCubes = 3;
// The question types the game carries out on Yes.
constexpr int32_t kHireQuestion = 40;
constexpr int32_t kRenewSpecialQuestion = 50;
constexpr int32_t kFinishUpgradeQuestion = 90;

// A line with a margin of 20 on both sides, at x = 20 and 40 narrower than the stage. It takes no
// touches.
Ref<Quad> separator(double y) {
    auto line = makeRef<Quad>(kStageWidth - 40, kSeparatorHeight, kSeparatorColor);
    line->setPosition(20, y);
    line->setTouchable(false);
    return line;
}

// Gathers what a card shows from the staff table. Missing texts become empty strings, while
// personalityIndex gets the optional itself and so can tell a missing personality from an empty
// one.
ApplicantCard::Applicant applicantOf(const std::string& staffId) {
    const StaffTableRow row = StaffTableRow::of(staffId);
    return {staffId,
            row.name.value_or(""),
            row.personality.value_or(""),
            personalityIndex(row.personality),
            row.rare,
            row.job.value_or(""),
            row.coding,
            row.creative,
            row.media,
            row.design};
}

}  // namespace

LobbyWindow::LobbyWindow(Applicants& applicants, const Tower& tower, Dialogs& dialogs,
                         GameSounds& sounds, double top, double height, Wiring wiring)
    : applicants_(applicants),
      tower_(tower),
      dialogs_(dialogs),
      sounds_(sounds),
      top_(top),
      height_(height),
      wiring_(std::move(wiring)) {
    build();
}

// upgrade_ is left alone, so the rebuilt block comes back in the state last shown.
void LobbyWindow::redraw() {
    removeChildren(0, -1, true);
    build();
}

void LobbyWindow::build() {
    // The white ground lies outside the scroll container, so it stays still while the list moves.
    lobbyQuad_ = makeRef<Quad>(kStageWidth, height_, 0xFFFFFF);
    lobbyQuad_->setName("lobbyQuad");
    lobbyQuad_->setY(top_);
    addChild(lobbyQuad_);
    lobbyScrollContainer_ = makeRef<platform::ui::ScrollContainer>(kStageWidth, height_);
    lobbyScrollContainer_->setName("lobbyScrollContainer");
    lobbyScrollContainer_->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    lobbyScrollContainer_->setY(top_);
    addChild(lobbyScrollContainer_);
    auto& list = lobbyScrollContainer_->content();

    auto title =
        makeRef<TextField>(200, 40, Root::SYS_TXT["LOBBY"], AppSettings::fontName, 30, 0x000000);
    title->setName("lobbyTitle");
    title->setAutoScale(true);
    title->setHAlign(HAlign::Left);
    title->setPosition(30, 16);
    title->setTouchable(false);
    list.addChild(title);
    // The picture names count from 1: levels 0 to 2 give charStar1 to charStar3, and the clamp
    // keeps a level outside that range from asking for another picture.
    const int32_t level = std::clamp(tower_.lobbyLevel(), 0, TOP_LOBBY_LEVEL);
    list.addChild(still("charStar" + std::to_string(level + 1), 1, 150, 30));

    // The waiting applicants in order of arrival, the special one last.
    std::vector<std::string> ids = applicants_.keepApplicantIdArray;
    if (!applicants_.keepSpecialApplicantId.empty())
        ids.push_back(applicants_.keepSpecialApplicantId);
    // The old cards and countdown field belong to the content being replaced. With the field null,
    // tick() does nothing until a special card sets it again.
    cards_.clear();
    ramainTimeForSpecialText_ = nullptr;
    // Negative means that no card has been placed, which the upgrade block's position depends on
    // below.
    double lastSeparator = -1;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The special id was added after the waiting ones, so its index equals their count: with
        // two waiting it is 2. Without a special applicant the loop ends before that index.
        const bool special = i == applicants_.keepApplicantIdArray.size();
        auto card = makeRef<ApplicantCard>(applicantOf(ids[i]), special);
        const double y = kFirstCardY + kCardStep * static_cast<double>(i);
        card->setY(y);
        // Only the first card gets a line above it: at 110 - 12 - 6 = 92, which leaves a gap of 12
        // down to the card. The other cards have the line under the card before them.
        if (i == 0) list.addChild(separator(y - 12 - kSeparatorHeight));
        list.addChild(card);
        lastSeparator = y + ApplicantCard::HEIGHT;
        list.addChild(separator(lastSeparator));
        if (special) ramainTimeForSpecialText_ = card->ramainTimeForSpecialText;
        cards_.push_back(card);
    }

    buildUpgradeBlock(
        list, lastSeparator < 0 ? kUpgradeWithoutCards : lastSeparator + kUpgradeBelowSeparator);
    // One listener on the container serves the buttons of the list, and onTap tells them apart by
    // the event's target. The container is new with each build, so the listener is added here
    // again.
    lobbyScrollContainer_->addEventListener(Event::TRIGGERED, [this](Event& e) { onTap(e); });
}

// Makes both faces of the upgrade at the same spot, the start button and the running panel, and
// leaves it to showUpgrade() to pick which is seen. The blue bar sits 6 right of and 6 below the
// corner of its back picture.
void LobbyWindow::buildUpgradeBlock(platform::display::Sprite& list, double top) {
    upgradeBtn_ = makeRef<Button>(Root::texture("upgradeBtn"));
    upgradeBtn_->setName("upgradeBtn");
    upgradeBtn_->setPosition(kUpgradeX, top);
    list.addChild(upgradeBtn_);
    upgradeBackImg_ = still("upgradeImg", 1, kUpgradeX, top);
    list.addChild(upgradeBackImg_);
    remainOfficeUpgradeTimeText_ =
        makeRef<TextField>(200, 26, "--h --m --s", AppSettings::fontName, 18, 0xFFFFFF);
    remainOfficeUpgradeTimeText_->setName("remainOfficeUpgradeTimeText");
    // One line: the longer Japanese caption shrinks rather than wrapping out of the panel.
    remainOfficeUpgradeTimeText_->setWordWrap(false);
    remainOfficeUpgradeTimeText_->setAutoScale(true);
    remainOfficeUpgradeTimeText_->setPosition(kUpgradeX + 10, top + 6);
    remainOfficeUpgradeTimeText_->setTouchable(false);
    list.addChild(remainOfficeUpgradeTimeText_);
    upgradeOfficeGageBackImg_ = still("projectGageBackImg", 1, kUpgradeX + 65, top + 38);
    list.addChild(upgradeOfficeGageBackImg_);
    upgradeOfficeBlueGage_ = still("buildOfficeBlueGage", 1, kUpgradeX + 71, top + 44);
    list.addChild(upgradeOfficeBlueGage_);
    upgradeCompleteBtn_ = makeRef<Button>(Root::texture("immediateCompleteBtn"));
    upgradeCompleteBtn_->setName("upgradeCompleteBtn");
    upgradeCompleteBtn_->setPosition(kUpgradeX + 236, top + 5);
    list.addChild(upgradeCompleteBtn_);

    // Invisible, it reaches down to top + 160 and so extends the scrolled content below the
    // upgrade block.
    auto spacer = makeRef<Quad>(10, 10, 0xFFFFFF);
    spacer->setAlpha(0);
    spacer->setPosition(0, top + 150);
    spacer->setTouchable(false);
    list.addChild(spacer);
    // The parts are new, so the last known state is applied to them; in a window just made that is
    // the default, which hides them all.
    showUpgrade(upgrade_);
}

// Keeps the state for later rebuilds and applies it to the present parts. With the upgrade neither
// available nor running, button and panel are both hidden.
void LobbyWindow::showUpgrade(const Upgrade& upgrade) {
    upgrade_ = upgrade;
    // The running upgrade's panel lies where the button is; the button is back when it ends.
    upgradeBtn_->setVisible(upgrade.available && !upgrade.running);
    for (const Ref<DisplayObject>& part :
         {upgradeBackImg_, Ref<DisplayObject>(remainOfficeUpgradeTimeText_),
          upgradeOfficeGageBackImg_, upgradeOfficeBlueGage_,
          Ref<DisplayObject>(upgradeCompleteBtn_)})
        part->setVisible(upgrade.running);
    if (!upgrade.running) return;
    remainOfficeUpgradeTimeText_->setText(Root::SYS_TXT["REMAIN_TIME_UPGRADE"] +
                                          NumberFormat::secondToHour(upgrade.remain));
    // The bar shows the time left, not the time done: with 150 of 600 seconds remaining it is 78 *
    // 150 / 600 = 19.5 wide. A total of 0 gives an empty bar instead of a division by zero, and a
    // negative remainder is held at 0.
    upgradeOfficeBlueGage_->setWidth(
        upgrade.total > 0 ? std::max<double>(0, kGaugeWidth * static_cast<double>(upgrade.remain) /
                                                    static_cast<double>(upgrade.total))
                          : 0);
}

void LobbyWindow::tick(int64_t now) {
    if (!ramainTimeForSpecialText_) return;
    ramainTimeForSpecialText_->setText(
        Root::SYS_TXT["REMAIN_TIME_REFRESH"] +
        NumberFormat::secondToHour(applicants_.specialTimeLeft(now)));
}

// The price follows from the rarity in the staff table. The question carries price, id and order
// along, so the Yes needs nothing more from this window.
void LobbyWindow::askHire(const std::string& staffId, int32_t order) {
    const int32_t price = StaffRules::hirePrice(StaffTableRow::of(staffId).rare);
    dialogs_.alertQuestion(Root::SYS_TXT["MONEY"] + " " + NumberFormat::style1(price) +
                               Root::SYS_TXT["ALERT_Q_CUBE_HIRE"],
                           Dialogs::Question{kHireQuestion, price, staffId, order, {}});
}

// Looks through the cards first and then at the upgrade's buttons. A target that matches none of
// them, such as the ground of a card, does nothing.
void LobbyWindow::onTap(Event& event) {
    auto* target = event.target();
    if (!target) return;
    for (size_t i = 0; i < cards_.size(); ++i) {
        ApplicantCard& card = *cards_[i];
        const auto order = static_cast<int32_t>(i);
        if (target == card.hireApplicantBtn.get()) {
            sounds_.buttonSoundPlay();
            // The special card's index is one past the end of the waiting array, so he is asked
            // about by his own id and order -1. The tutorial moves on only for an ordinary
            // applicant.
            if (card.isSpecial) {
                askHire(applicants_.keepSpecialApplicantId, -1);
            } else {
                askHire(applicants_.keepApplicantIdArray[i], order);
                if (wiring_.tutorialStep) wiring_.tutorialStep(TutorialSite::HIRE_BUTTON);
            }
            return;
        }
        if (target == card.removeApplicantBtn.get()) {
            sounds_.buttonSoundPlay();
            // redraw() replaces cards_, so `card` must not be used after it; the return follows at
            // once.
            if (applicants_.dismiss(order)) redraw();
            return;
        }
        if (target == card.refreshSpecialBtn.get()) {
            dialogs_.alertQuestion(
                Root::SYS_TXT["ALERT_Q_SPC_REFRESH"],
                Dialogs::Question{kRenewSpecialQuestion, kSpecialApplicantCubes, "", -1, {}});
            return;
        }
    }
    if (target == upgradeBtn_.get()) {
        sounds_.buttonSoundPlay();
        if (wiring_.askUpgrade) wiring_.askUpgrade();
    } else if (target == upgradeCompleteBtn_.get()) {
        sounds_.buttonSoundPlay();
        // Asked for at the tap, because upgrade_.remain is only as fresh as the last
        // showUpgrade(). Without the callback it counts as 0.
        const int64_t remain = wiring_.upgradeRemaining ? wiring_.upgradeRemaining() : 0;
        const int32_t cubes = ProjectRules::cubesForTime(static_cast<int32_t>(remain));
        // The cube count travels in the field that holds the order in a hire question, and the
        // price field stays 0. The renewal question above puts its cubes in the price field
        // instead.
        dialogs_.alertQuestion(Root::SYS_TXT["CUBE"] + " " + std::to_string(cubes) +
                                   Root::SYS_TXT["ALERT_Q_IMM_UPGRADE"],
                               Dialogs::Question{kFinishUpgradeQuestion, 0, "", cubes, {}});
    }
}

}  // namespace game::screens
