/*
 * Turns a held button into experience paid for with money. A press checks the money and the level
 * cap, then starts the frames; each frame lets the hold work on copies of both numbers, writes
 * them back to the records and redraws the gauge and level. The release takes the count of taught
 * frames from the hold and passes it on for saving. The figures' playing state is shared by these
 * steps: the button is let go according to it.
 */
#include "game/view/staff/EducationPopup.hpp"

#include "game/app/tables/StaffRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/utils/SoundManager.hpp"
#include "platform/anim/Juggler.hpp"

namespace game {

namespace {

constexpr const char* kGageSound = "GageSoundLink";
}  // namespace

EducationPopup::EducationPopup(StaffData& record, platform::core::Ref<PlayerState> gamer,
                               int32_t grade, const Layout& layout, Hooks hooks)
    : StaffHoldPopup("educationPopup", layout, "educationBackImg", "educateStartBtn",
                     "educateGoingBtn"),
      record_(record),
      gamer_(std::move(gamer)),
      grade_(grade),
      hold_(grade),
      hooks_(std::move(hooks)) {
    teacherArt = addFigure("staff6004_", 6, 120, 110);
    staffArt = addFigure("staff" + record.staffId.value_or("") + "Sit_", 12, 420, 130);
    // Mirrored, the member faces the teacher.
    if (staffArt) staffArt->setScaleX(-staffArt->scaleX());
    levelText = addLine(34, 262, 220);
    levelText->setName("levelText");
    showLevel(exp());
}

int64_t EducationPopup::exp() const {
    return LooseNumber::toInt64(record_.staffExp.value_or(""));
}

int64_t EducationPopup::money() const {
    // Without a player record there is no money, so a press ends at the no-money hook.
    return gamer_ ? LooseNumber::toInt64(gamer_->money.value_or("")) : 0;
}

void EducationPopup::showLevel(int64_t exp) {
    const int32_t level = StaffRules::levelOf(exp);
    shownLevel_ = level;
    const int64_t start = StaffRules::levelStart(level);
    // The gauge shows progress within the level, not the total: with level starts at 100 and 300,
    // an experience of 150 fills a quarter of it. The span is a double so that the division keeps
    // its fraction.
    const double span = static_cast<double>(int64_t{StaffRules::levelStart(level + 1)} - start);
    showGauge(static_cast<double>(exp - start) / span * GAUGE_WIDTH);
    levelText->setText("LV " + std::to_string(level) + " / " + "LV " +
                       std::to_string(hold_.levelCap()));
}

void EducationPopup::playFigures(bool on) {
    for (auto* figure : {teacherArt.get(), staffArt.get()}) {
        // Either figure can be absent, so each is checked before use.
        if (!figure) continue;
        if (on)
            figure->play();
        else
            figure->stop();
    }
}

bool EducationPopup::figuresPlaying() const {
    return (teacherArt && teacherArt->isPlaying()) || (staffArt && staffArt->isPlaying());
}

void EducationPopup::onPress() {
    if (money() <= 0) {
        if (hooks_.onNoMoney) hooks_.onNoMoney();
        return;
    }
    // Remembered so that the frames sound the gauge again only when the level changes.
    lastSoundedLevel_ = StaffRules::levelOf(exp());
    if (lastSoundedLevel_ < hold_.levelCap()) {
        playFigures(true);
        SoundManager::playEffect(kGageSound);
        startFrames();
    }
    // At the level cap nothing was started, so the button is let go at once.
    if (!figuresPlaying()) holdButton->isPressed(false);
}

void EducationPopup::onFrame() {
    int64_t exp = this->exp();
    int64_t money = this->money();
    // Both conditions are taken before the hold changes the numbers, so the frame that spends the
    // last money still counts as paid, and the figures stop on the next one.
    const bool hadMoney = money > 0;
    const bool below = StaffRules::levelOf(exp) < hold_.levelCap();
    if (hold_.frame(exp, money)) {
        record_.staffExp = std::to_string(exp);
    }
    if (gamer_) gamer_->money = std::to_string(money);
    if (!hadMoney || !below) playFigures(false);
    if (hadMoney && !figuresPlaying()) holdButton->isPressed(false);
    if (hooks_.showMoney) hooks_.showMoney(money);

    showLevel(exp);
    if (shownLevel_ != lastSoundedLevel_) {
        SoundManager::playEffect(kGageSound);
        lastSoundedLevel_ = shownLevel_;
    }
}

void EducationPopup::onRelease() {
    playFigures(false);
    const int32_t counted = hold_.release();
    // A release that taught nothing asks for no save.
    if (counted > 0 && hooks_.onSave) hooks_.onSave(counted);
}

void EducationPopup::terminate() {
    // Takes the figures off every juggler, so that none goes on advancing them after the popup
    // ends.
    for (auto* figure : {teacherArt.get(), staffArt.get()})
        if (figure) platform::anim::Juggler::removeEverywhere(figure);
}

}  // namespace game
