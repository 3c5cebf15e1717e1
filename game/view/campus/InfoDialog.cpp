/*
 * Fills one shared popup from a plot's state and then keeps its countdowns current. show picks the
 * parts by the plot's status and stores references to those that change later; updateProgress
 * touches a countdown only while its reference is set. plot_ also marks the popup as shown, so
 * close does nothing once it is null. Since forget clears the plot and both callbacks, the action
 * buttons copy what they need before they call close.
 */
#include "game/view/campus/InfoDialog.hpp"

#include <string>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/campus/CampusData.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/SoundManager.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr uint32_t kFrameColor = 0xBBBBBB;
constexpr uint32_t kInsideColor = 0xFFFFFF;
constexpr double kFrameInset = 6;
constexpr uint32_t kGold = 0x8A6100;
// Deep enough to read on the white inside.
constexpr uint32_t kLightBlue = 0x1F6AA5;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kTintedGrey = 0x555555;
constexpr uint32_t kUntinted = 0xFFFFFF;
constexpr double kFadedAlpha = 0.6;
constexpr double kUpgradeScale = 0.9;
constexpr double kMargin = 20;
constexpr double kTextX = 190;
// 530 - 190 - 20 = 320 units, from the right of the picture to the panel's margin.
constexpr double kTextWidth = InfoDialog::PANEL_WIDTH - kTextX - kMargin;
// Rows under the picture: the countdown or the upgrade button, then the finish button.
constexpr double kLowerRowY = 196;
constexpr double kBottomRowY = 276;

// The static reference keeps the popup alive between openings, when it is empty and on no stage;
// reset lets it go.
Ref<InfoDialog>& instance() {
    static Ref<InfoDialog> shared;
    return shared;
}

// "LV 3  ( Bonus : 30% )"; no bonus part at grade 0.
std::string levelLine(int32_t grade) {
    // Grades count from 0 but are shown from 1, so grade 2 reads "LV 3".
    std::string line = "LV " + std::to_string(grade + 1);
    if (const int32_t bonus = CampusRules::rewardBonusPercent(grade); bonus != 0)
        line +=
            "  ( " + Root::SYS_TXT["CAMPUS_BONUS_REWARD"] + " : " + std::to_string(bonus) + "% )";
    return line;
}

// Every so long, so much of that kind; a three-valued reward as its range.
std::string rewardLine(const CampusBuilding& building, int32_t grade) {
    // Equal ends of the span print as one number; otherwise both ends are joined by the range
    // mark.
    const auto span = CampusRules::rewardSpan(building.reward, grade);
    const std::string amount =
        span.low == span.high
            ? std::to_string(span.low)
            : std::to_string(span.low) + Root::SYS_TXT["RANGE_MARK"] + std::to_string(span.high);
    return NumberFormat::secondToHour_elapsed(building.rewardTerm) +
           Root::SYS_TXT["INFO_BUILD_REWARD_0"] + CampusData::checkRewardType(building.reward) +
           " " + amount + Root::SYS_TXT["INFO_BUILD_REWARD_1"];
}

}  // namespace

InfoDialog& InfoDialog::getInstance() {
    if (!instance()) {
        instance() = makeRef<InfoDialog>();
        instance()->setName("infoDialog");
    }
    return *instance();
}

void InfoDialog::reset() {
    if (!instance()) return;
    // A popup that is still up is closed first, so that ModalStack is told before the shared
    // reference is dropped.
    if (instance()->isShown()) instance()->close();
    instance() = nullptr;
}

// Adds one label, anchored at its top left. Text too long for the box shrinks to fit, which
// matters for names and reward lines whose length depends on the tables and the language.
Ref<TextField> InfoDialog::addText(const std::string& name, const std::string& text, double x,
                                   double y, double width, double height, double size,
                                   uint32_t color) {
    auto field = makeRef<TextField>(width, height, text, AppSettings::fontName, size, color);
    field->setName(name);
    field->setHAlign(HAlign::Left);
    field->setVAlign(VAlign::Top);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(x, y);
    addChild(field);
    return field;
}

void InfoDialog::show(BuildingAreaObject& buildingData, int32_t buildingGrade,
                      CallbackUpgrade callbackUpgrade, CallbackImmediate callbackImmediate) {
    removeChildren(0, -1, true);
    // Must come before the three assignments below, since it clears those same members. It also
    // drops the references to parts of the previous content, so updateProgress cannot write to
    // children that were just disposed.
    forget();
    plot_ = Ref<BuildingAreaObject>(&buildingData);
    callbackUpgrade_ = std::move(callbackUpgrade);
    callbackImmediate_ = std::move(callbackImmediate);

    // A plot without building data is shown with a default CampusBuilding instead of failing.
    const CampusBuilding building = buildingData.data().value_or(CampusBuilding{});
    const int32_t kind = CampusRules::kindOf(building.btype);
    const int32_t grade = buildingData.grade();
    const int32_t status = buildingData.status();
    // This case drops the level line, moves the reward up from y = 110 to 70 and shortens the
    // panel from 360 to 280.
    const bool completedLandmark =
        kind == CampusRules::LANDMARK && status == CampusRules::COMPLETED_CONSTRUCT;
    const double height = completedLandmark ? LANDMARK_PANEL_HEIGHT : PANEL_HEIGHT;

    addChild(makeRef<Quad>(PANEL_WIDTH, height, kFrameColor));
    // The white area lies on the grey one, 6 units in on each side, which leaves the frame
    // visible: 518 by 348 inside a panel of 530 by 360.
    auto inside =
        makeRef<Quad>(PANEL_WIDTH - 2 * kFrameInset, height - 2 * kFrameInset, kInsideColor);
    inside->setPosition(kFrameInset, kFrameInset);
    addChild(inside);

    const std::string pictureName = BuildingAreaObject::pictureName(building.btype, buildingGrade);
    auto picture = makeRef<Image>(Root::texture(pictureName));
    picture->setName(pictureName);
    picture->setScale(PICTURE_SCALE);
    picture->setTouchable(false);
    picture->setPosition(kMargin, kMargin);
    addChild(picture);

    addText("infoName", building.name, kTextX, kMargin, kTextWidth, 40, 30, kGold);
    const double rewardY = completedLandmark ? 70 : 110;
    if (!completedLandmark)
        addText("infoLevel", levelLine(grade), kTextX, 70, kTextWidth, 34, 22, kGold);
    addText("infoReward", rewardLine(building, grade), kTextX, rewardY, kTextWidth, 70, 24, kBlack);

    auto closeBtn = makeRef<Button>(Root::texture("closeBtn"));
    closeBtn->setName("closeBtn");
    // Centres the button on the panel's top-right corner, so half of it stands out on each side.
    closeBtn->setPosition(PANEL_WIDTH - closeBtn->width() / 2, -closeBtn->height() / 2);
    closeBtn->addEventListener(Event::TRIGGERED, [this](Event&) { close(); });
    addChild(closeBtn);

    // The status decides the lower part. Any status other than the two handled here leaves just
    // the picture, the texts and the close button.
    if (status == CampusRules::ON_CONSTRUCT) {
        // Shown grey and disabled during construction; updateProgress enables it when the time has
        // run out.
        addUpgradeButton(kLowerRowY, false, 1, kTintedGrey);
        immediateBtn_ = makeRef<Button>(Root::texture("immediateCompleteBtn"));
        immediateBtn_->setName("immediateCompleteBtn");
        immediateBtn_->setPosition(kMargin, kBottomRowY);
        immediateBtn_->addEventListener(Event::TRIGGERED, [this](Event&) {
            // close clears plot_ and callbackImmediate_ and disposes this button, so both are
            // copied first and only the locals are used afterwards. The copied reference also
            // keeps the plot alive through the callback.
            Ref<BuildingAreaObject> plot = plot_;
            auto callback = callbackImmediate_;
            close();
            if (callback && plot) callback(*plot);
        });
        addChild(immediateBtn_);
        constructCountdown_ = addText(
            "constructCountdown", Root::SYS_TXT["CAMPUS_REMAIN_COMP_CONSTRUCT"] + ": --h --m --s",
            240, kLowerRowY + 4, PANEL_WIDTH - 240 - kMargin, 60, 20, kLightBlue);
        bar_ = makeRef<platform::ui::ProgressBar>(120, 22);
        bar_->setName("infoProgressBar");
        bar_->setBackgroundSkin(makeRef<Image>(Root::texture("projectGageBackImg")));
        bar_->setFillSkin(makeRef<Image>(Root::texture("buildOfficeBlueGage")));
        bar_->setPadding(4);
        // The bar's value is the time left, so it drains as the work goes on: with 600 seconds
        // required and 150 left it stands at a quarter.
        bar_->setMaximum(buildingData.requireTime());
        bar_->setTouchable(false);
        bar_->setPosition(240, kBottomRowY + 19);
        addChild(bar_);
    } else if (status == CampusRules::COMPLETED_CONSTRUCT) {
        const double countdownY = completedLandmark ? 190 : kLowerRowY;
        rewardCountdown_ =
            addText("rewardCountdown", Root::SYS_TXT["CAMPUS_REMAIN_COMP_REWARD"] + " : - ",
                    kMargin, countdownY, PANEL_WIDTH - 2 * kMargin, 30, 20, kLightBlue);
        if (!completedLandmark) {
            // A general building at the top grade keeps its upgrade button, but faded to 0.6 and
            // disabled. Landmarks do not get here, as they have no upgrade once completed.
            const bool topGrade = kind == CampusRules::BUILDING && grade >= CampusRules::MAX_GRADE;
            addUpgradeButton(kBottomRowY - 8, !topGrade, topGrade ? kFadedAlpha : 1, kUntinted);
        }
    }

    platform::display::Stage* stage = platform::display::Stage::current();
    ModalStack::open(Ref<InfoDialog>(this), stage);
}

// The picture is a child of an empty button of the same size, so its tint can be set on the image
// itself. It is untouchable, which leaves touches to the button.
void InfoDialog::addUpgradeButton(double y, bool responds, double alpha, uint32_t tint) {
    upgradeArt_ = makeRef<Image>(Root::texture("upgradeBtn"));
    upgradeArt_->setTouchable(false);
    upgradeBtn_ = makeRef<Button>(upgradeArt_->width(), upgradeArt_->height());
    upgradeBtn_->setName("upgradeBtn");
    upgradeBtn_->addChild(upgradeArt_);
    upgradeBtn_->setScale(kUpgradeScale);
    upgradeBtn_->setPosition(kMargin, y);
    upgradeBtn_->addEventListener(Event::TRIGGERED, [this](Event&) {
        // Copied because close clears the member; without the copy there would be nothing left to
        // call.
        auto callback = callbackUpgrade_;
        close();
        if (callback) callback();
    });
    addChild(upgradeBtn_);
    // Has to run before the tint and alpha are set, because it resets both to their normal look.
    setUpgradeResponds(responds);
    upgradeArt_->setColor(tint);
    upgradeBtn_->setAlpha(alpha);
}

// Switches the button and restores full opacity and the untinted picture, whichever way it is
// switched. Does nothing when the popup has no upgrade button.
void InfoDialog::setUpgradeResponds(bool responds) {
    if (!upgradeBtn_) return;
    upgradeBtn_->setEnabled(responds);
    upgradeBtn_->setAlpha(1);
    upgradeArt_->setColor(kUntinted);
}

// Meant to be called repeatedly while the popup is up; it does nothing when closed. The two
// countdowns are made under different statuses, so at most one of them exists at a time.
void InfoDialog::updateProgress(int64_t timeStampFromServer) {
    if (!plot_) return;
    // The bar and the finish button are made together with this label and dropped together with
    // it, so testing the label covers all three.
    if (constructCountdown_) {
        const int64_t remaining = plot_->remainingTime(timeStampFromServer);
        if (remaining > 0) {
            bar_->setValue(static_cast<double>(remaining));
            constructCountdown_->setText(Root::SYS_TXT["CAMPUS_REMAIN_COMP_CONSTRUCT"] + ": " +
                                         NumberFormat::secondToHour(remaining));
        } else {
            for (auto* gone :
                 {static_cast<platform::display::DisplayObject*>(bar_.get()),
                  static_cast<platform::display::DisplayObject*>(constructCountdown_.get()),
                  static_cast<platform::display::DisplayObject*>(immediateBtn_.get())})
                gone->removeFromParent(true);
            // Clearing the references makes this step run once; later calls skip the whole block.
            // The popup then has no reward countdown until show builds it again.
            bar_ = nullptr;
            constructCountdown_ = nullptr;
            immediateBtn_ = nullptr;
            setUpgradeResponds(true);
        }
    }
    if (rewardCountdown_) {
        const int64_t term = plot_->data() ? plot_->data()->rewardTerm : -1;
        // With a term of 3600 that started at 1000, the clock at 2200 leaves 3600 - 1200 = 2400
        // seconds. From 4600 on nothing is left and the text says that the reward is available, as
        // it also does for a negative start time.
        const int64_t remaining = term - (timeStampFromServer - plot_->rewardStartTime());
        rewardCountdown_->setText(remaining > 0 && plot_->rewardStartTime() >= 0
                                      ? Root::SYS_TXT["CAMPUS_REMAIN_COMP_REWARD"] + ": " +
                                            NumberFormat::secondToHour(remaining)
                                      : Root::SYS_TXT["CAMPUS_AVAIL_REWARD"]);
    }
}

void InfoDialog::close() {
    if (!plot_) return;
    SoundManager::buttonSoundPlay();
    // Holds this object until the function returns, whichever references are released on the way.
    Ref<InfoDialog> self(this);
    removeChildren(0, -1, true);
    forget();
    ModalStack::close(this);
}

// Lets go of references and callbacks but leaves the children in place, so callers also remove or
// dispose of those. Clearing plot_ is what makes isShown false.
void InfoDialog::forget() {
    constructCountdown_ = rewardCountdown_ = nullptr;
    bar_ = nullptr;
    upgradeBtn_ = immediateBtn_ = nullptr;
    upgradeArt_ = nullptr;
    plot_ = nullptr;
    callbackUpgrade_ = nullptr;
    callbackImmediate_ = nullptr;
}

void InfoDialog::dispose() {
    // The shared instance can outlive its disposal, so the plot and callbacks are released here; a
    // later close then finds no plot and returns at once.
    forget();
    Sprite::dispose();
}

}  // namespace game
