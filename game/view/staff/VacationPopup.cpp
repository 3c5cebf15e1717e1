/*
 * Runs the hold-to-rest cycle on one staff record. A press starts the frames, the figure's
 * animation and a sound; each frame hands the record's stress to hold_ and writes the result back
 * to the record, the text, the faces and the gauge. A release stops figure and sound and passes
 * the counted frames to onSave_. The stress lives in the record as text, so each frame starts from
 * whatever the record holds at that moment.
 */
#include "game/view/staff/VacationPopup.hpp"

#include "game/utils/SoundManager.hpp"
#include "game/view/staff/StaffPictures.hpp"
#include "platform/anim/Juggler.hpp"

namespace game {

namespace {

constexpr const char* kFaces[3] = {"faceGoodBig", "faceNormalBig", "faceBadBig"};

}  // namespace

VacationPopup::VacationPopup(StaffData& record, const Layout& layout,
                             std::function<void(int32_t)> onSave)
    : StaffHoldPopup("vacationPopup", layout, "vacationBackImg", "vacationStartBtn",
                     "vacationGoingBtn"),
      record_(record),
      hold_(textToInt(record.staffStress)),
      onSave_(std::move(onSave)) {
    staffArt = addFigure("staff" + record.staffId.value_or("") + "_", 6, 225, 110);
    for (int i = 0; i < 3; ++i) {
        faces_[i] = addPicture(kFaces[i], 452, 270);
        faces_[i]->setVisible(false);
    }
    stressText = addLine(34, 262, 110);
    stressText->setName("stressText");
    showStress(textToInt(record.staffStress));
    showGauge(hold_.gauge());
}

// One face at most is visible: the one whose index in kFaces equals the stress band.
void VacationPopup::showStress(int32_t stress) {
    stressText->setText(std::to_string(stress) + "%");
    const int32_t band = StaffPictures::stressBand(stress);
    for (int i = 0; i < 3; ++i) faces_[i]->setVisible(i == band);
}

void VacationPopup::onPress() {
    startFrames();
    if (staffArt) staffArt->play();
    downSound_ = SoundManager::playEffect("DownSoundLink");
}

void VacationPopup::onFrame() {
    const VacationHold::Frame frame = hold_.frame(textToInt(record_.staffStress));
    record_.staffStress = std::to_string(frame.stress);
    showStress(frame.stress);
    showGauge(hold_.gauge());
    // Ending comes last, so the final stress is already stored and drawn.
    if (frame.ended) endHold();
}

void VacationPopup::onRelease() {
    if (staffArt) staffArt->stop();
    if (downSound_) downSound_->stop();
    downSound_ = nullptr;
    // A release that counted no frames reports nothing.
    const int32_t counted = hold_.release();
    if (counted > 0 && onSave_) onSave_(counted);
}

void VacationPopup::terminate() {
    if (staffArt) platform::anim::Juggler::removeEverywhere(staffArt.get());
}

}  // namespace game
