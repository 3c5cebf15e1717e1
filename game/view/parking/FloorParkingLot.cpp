/*
 * Runs a paid drive from tap to reward. A tap with the CEO aboard sends the gas request; a paid
 * answer starts five chained tween legs, and the end of the last one shows the speech and sends
 * the reward. The tap listener is taken off when the request goes out and comes back on a failure,
 * a refusal or the end of the drive, so it also serves as the lock against overlapping drives. One
 * text field shows the gas price first and the reward later, with its tween stopped before each
 * reuse. Vehicle and CEO share one container, so they move and turn together.
 */
#include "game/view/parking/FloorParkingLot.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/DriveDice.hpp"
#include "game/app/tables/VehicleRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/state/Session.hpp"
#include "game/utils/Ink.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/view/component/ConfirmDialog.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::TextField;

namespace {

constexpr double kFloorScale = 6.0378;
constexpr double kPixelScale = 6;
// Under the garage button and the floor's sign at the floor's top (the button 54 high), with
// room above for a rider who sits 6 over the vehicle's top.
constexpr double kVehicleY = 64;
constexpr double kLabelY = 70;
constexpr double kLabelRise = 70;
constexpr uint32_t kPaidColor = Ink::RED;
constexpr uint32_t kRewardColor = 0x0A8A16;
constexpr int32_t kVehicles = 20;
// Vehicles from this id on are cars: the CEO shows through the window as a face.
constexpr int32_t kFirstCar = 6;

// Indexed by vehicle id, in pixels of the container. The first six entries place a mirrored
// figure, which extends to the left of its x; the others place a face that extends to the right of
// it.
constexpr std::array<FloorParkingLot::Seat, kVehicles> kSeats = {{
    {116, -6}, {112, -6}, {118, -6}, {116, -6}, {116, -6}, {140, 0},  {70, 30},
    {60, 18},  {66, 24},  {78, 24},  {80, 24},  {80, 24},  {96, 36},  {100, 36},
    {100, 36}, {116, 30}, {110, 36}, {106, 36}, {130, 36}, {200, 36},
}};

// The legs of a drive: out at the left, across to the right and back twice, then home.
struct Leg {
    double seconds;
    int side;  // -1 out at the left, 1 out at the right, 0 back where it started
};
// The seconds add up to 1.7 + 4 * 1.5 = 7.7, the value of DRIVE_SECONDS; change both together.
constexpr std::array<Leg, 5> kLegs = {{{1.7, -1}, {1.5, 1}, {1.5, -1}, {1.5, 1}, {1.5, 0}}};

// Null while there is no current stage, so callers test it before they start or remove a tween.
platform::anim::Juggler* juggler() {
    auto* stage = platform::display::Stage::current();
    return stage ? &stage->juggler() : nullptr;
}

// Takes the handle by reference and clears it, so a second call does nothing. The handle is
// cleared even when there is no juggler to remove the tween from.
void stopTween(Ref<platform::anim::Tween>& tween) {
    if (!tween) return;
    if (auto* clock = juggler()) clock->remove(tween.get());
    tween = nullptr;
}

const TableDocument* vehicleTable() {
    return Root::xmlData ? &Root::xmlData->vehicleXML() : nullptr;
}

}  // namespace

FloorParkingLot::FloorParkingLot() {
    setName("floorParking");
    // Made here and not in drawFloor, so that setVehicle can fill it before the floor is on the
    // stage.
    containerDrive = makeRef<platform::display::Sprite>();
    containerDrive->setName("containerDrive");
    addChild(containerDrive);
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { drawFloor(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { onRemoveFromStage(); });
}

void FloorParkingLot::drawFloor() {
    // The floor can be added to the stage more than once, but its fixed pictures are made only the
    // first time.
    if (drawn_) return;
    drawn_ = true;
    auto background = makeRef<Image>(Root::texture("floorParking"));
    background->setScale(kFloorScale);
    background->setTouchable(false);
    // The fixed pictures go in at indexes 0, 1 and 2, which keeps them under containerDrive,
    // already a child since the constructor.
    addChildAt(background, 0);

    auto garage = makeRef<Button>(Root::texture("parkingLotBtn"));
    garage->setName("parkingLotBtn");
    garage->setScale(kPixelScale);
    garage->setScaleWhenDown(1);
    garage->setX(266);
    garage->addEventListener(Event::TRIGGERED, [this](Event&) {
        SoundManager::buttonSoundPlay();
        dispatchEventWith(SHOW_CONTROL);
    });
    addChildAt(garage, 1);

    auto sign = makeRef<Image>(Root::texture("txt_b1"));
    sign->setName("txt_b1");
    sign->setPosition((kStageWidth - sign->width()) / 2, 17);
    sign->setTouchable(false);
    addChildAt(sign, 2);
}

// An id outside 0 to 19, or one without a table row, changes nothing: the vehicle parked before
// stays with its bonuses.
void FloorParkingLot::setVehicle(int32_t idxVehicle) {
    const auto* table = vehicleTable();
    if (idxVehicle < 0 || idxVehicle >= kVehicles || !table || !table->row(idxVehicle).exists())
        return;
    idxCurVehicle = idxVehicle;
    if (curVehicleBtn) {
        // Must come before the button is replaced: it resets the listener id, and attachVehicleTap
        // would skip the new button if the id were still set.
        detachVehicleTap();
        curVehicleBtn->removeFromParent(true);
        // The CEO does not move over to the new vehicle; toggleVovorInVehicle has to seat him
        // again, with the picture and seat that fit it.
        if (curVovor) curVovor->removeFromParent(true);
        curVovor = nullptr;
    }
    curVehicleBtn = makeRef<Button>(Root::texture("vehicle" + std::to_string(idxVehicle)));
    curVehicleBtn->setName("curVehicleBtn");
    curVehicleBtn->setScale(kPixelScale);
    curVehicleBtn->setScaleWhenDown(1);
    containerDrive->addChild(curVehicleBtn);
    // The pivot at half the width makes the turns in driveLeg, which flip the x scale, mirror the
    // vehicle about its middle instead of throwing it to one side. It also lets the position below
    // centre it on the stage.
    containerDrive->setPivotX(curVehicleBtn->width() / 2);
    containerDrive->setPosition(kStageWidth / 2, kVehicleY);
    updateBounsAbility();
    attachVehicleTap();
}

// Reads the table without a null test, so it may only run after setVehicle has checked the table
// and the row.
void FloorParkingLot::updateBounsAbility() {
    const VehicleRules::Bonus bonus = VehicleRules::bonusOf(vehicleTable()->row(idxCurVehicle));
    CacheSaveData::vehicle_bonus_coding = bonus.coding;
    CacheSaveData::vehicle_bonus_business = bonus.business;
}

void FloorParkingLot::toggleVovorInVehicle(const std::string& idxVovorGrade) {
    bool aboard = !idxVovorGrade.empty();
    // The old figure goes in either case, so seating the CEO twice leaves one picture, not two.
    if (curVovor) curVovor->removeFromParent(true);
    curVovor = nullptr;
    if (!aboard || !isVehicleOnParkingLot()) aboard = false;
    // The stored flag records the result, not the request: asking for a seat on an empty floor
    // stores false.
    LocalSaveData::isVovorInVehicle(aboard);
    if (!aboard) return;

    const std::string picture = vovorPictureName(idxCurVehicle, idxVovorGrade);
    curVovor = makeRef<Image>(Root::texture(picture));
    curVovor->setName(picture);
    if (idxCurVehicle >= kFirstCar) {
        curVovor->setScale(kPixelScale);
    } else {
        // The negative x scale turns the seated figure round, which is why its seats are measured
        // from the other edge.
        curVovor->setScaleX(-kPixelScale);
        curVovor->setScaleY(kPixelScale);
    }
    curVovor->setSmoothing(false);
    curVovor->setTouchable(false);
    containerDrive->addChild(curVovor);
    setPositionVovor();
}

void FloorParkingLot::setPositionVovor() {
    const Seat seat = seatOf(idxCurVehicle);
    curVovor->setPosition(seat.x, seat.y);
}

FloorParkingLot::Seat FloorParkingLot::seatOf(int32_t idxVehicle) {
    return idxVehicle >= 0 && idxVehicle < kVehicles ? kSeats[idxVehicle] : Seat{0, 0};
}

std::string FloorParkingLot::driveSoundName(int32_t idxVehicle) {
    // Bicycles, scooters and motorbikes come in pairs, cars in fours.
    const int32_t group = idxVehicle < kFirstCar ? idxVehicle / 2 + 1 : (idxVehicle - 6) / 4 + 4;
    // Ids 4 and 5 give 4 / 2 + 1 = 3, id 6 gives 0 / 4 + 4 = 4 and id 19 gives 13 / 4 + 4 = 7. The
    // clamp keeps ids beyond the table on an existing name.
    return "v" + std::to_string(std::clamp(group, 1, 7));
}

std::string FloorParkingLot::vovorPictureName(int32_t idxVehicle,
                                              const std::string& idxVovorGrade) {
    if (idxVehicle < kFirstCar) return "staff" + idxVovorGrade + "Sit_01";
    // The first digit of the staff id is the CEO's star grade, 1 to 5.
    const int grade =
        idxVovorGrade[0] >= '1' && idxVovorGrade[0] <= '5' ? idxVovorGrade[0] - '0' : 1;
    // The pictures count from 0: staff id "2001" has grade 2 and gives "owner_face1". An id that
    // does not start with 1 to 5 falls back to grade 1, "owner_face0".
    return "owner_face" + std::to_string(grade - 1);
}

void FloorParkingLot::attachVehicleTap() {
    // A non-zero id means a listener is already on, so repeated calls cannot stack listeners and
    // make one tap count twice.
    if (!curVehicleBtn || vehicleTapListener_ != 0) return;
    vehicleTapListener_ =
        curVehicleBtn->addEventListener(Event::TRIGGERED, [this](Event&) { onTriggeredVehicle(); });
}

void FloorParkingLot::detachVehicleTap() {
    if (curVehicleBtn && vehicleTapListener_ != 0)
        curVehicleBtn->removeEventListener(vehicleTapListener_);
    vehicleTapListener_ = 0;
}

// Looks up the parents for the nearest scroll container, so that a tap which is really part of a
// scroll neither asks for the CEO nor pays for gas. Without such a parent the tap counts.
bool FloorParkingLot::towerIsScrolling() const {
    for (const auto* up = parent(); up; up = up->parent())
        if (const auto* tower = dynamic_cast<const platform::ui::ScrollContainer*>(up))
            return tower->isScrolling();
    return false;
}

double FloorParkingLot::gasPrice() const {
    const auto* table = vehicleTable();
    if (!table) return 0;
    // A price that cannot be parsed counts as 0, the same as a missing table.
    return LooseNumber::parse(table->row(idxCurVehicle).value("gasPrice")).value_or(0);
}

void FloorParkingLot::onTriggeredVehicle() {
    if (towerIsScrolling()) return;
    if (!curVovor) {
        // Without the CEO there is no drive; the tap only asks the listener of this event to seat
        // him.
        dispatchEventWith(SET_VOVOR_IN_VEHICLE);
        return;
    }
    const double price = gasPrice();
    removeMoneyLabel();
    tfGasPrice =
        makeRef<TextField>(200, 30, "- " + NumberFormat::style1(price), "", 26, kPaidColor);
    tfGasPrice->setName("tfGasPrice");
    tfGasPrice->setTouchable(false);
    // Prepared now but hidden until the server confirms the payment, so a refused request never
    // shows a deduction.
    tfGasPrice->setVisible(false);
    tfGasPrice->setPosition((kStageWidth - 200) / 2, kLabelY);
    addChild(tfGasPrice);
    if (!Root::netManager || !Session::userData) return;
    // Off until the gas answer, so that a second tap cannot pay the gas twice.
    detachVehicleTap();
    // Both callbacks hold a reference, which keeps the floor alive until the answer arrives.
    Ref<FloorParkingLot> self(this);
    Root::netManager->gasPriceCheck(
        *Session::userData, static_cast<int32_t>(price),
        [self](const ServerAnswer& answer) { self->onGasPriceChecked(answer); },
        [self](const NetFailure&) { self->attachVehicleTap(); });
}

// Success 1 means paid and 2 means too little money; other answers just give the tap back. The
// label is tested for null because leaving the stage removes it while the request is still out.
void FloorParkingLot::onGasPriceChecked(const ServerAnswer& answer) {
    if (answer.equals("success", 1)) {
        SoundManager::payBillSoundPlay();
        if (tfGasPrice) {
            tfGasPrice->setVisible(true);
            riseAndFade(1.1, false);
        }
        reportMoney(answer);
        // The CEO may have been taken out while the request was under way. Then no drive starts,
        // and the tap comes back at the end of this method.
        if (LocalSaveData::isVovorInVehicle() && curVovor) {
            // The last drive's bubble and text stay on the floor until here, when the next drive
            // begins.
            if (speechBubble) speechBubble->removeFromParent(true);
            if (speechText) speechText->removeFromParent(true);
            speechBubble = nullptr;
            speechText = nullptr;
            resultDiceNum1 = DriveDice::heldRoll(answer.toInt64("drive_roll"));
            playDriveSound();
            startDrive();
            // Returns with the tap still off; endDrive puts it back.
            return;
        }
    } else if (answer.equals("success", 2)) {
        ConfirmDialog::getInstance().show(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    }
    attachVehicleTap();
}

void FloorParkingLot::playDriveSound() {
    if (sndChannel) sndChannel->stop();
    sndChannel = SoundManager::playEffect(driveSoundName(idxCurVehicle));
}

void FloorParkingLot::startDrive() {
    // The starting x is handed from leg to leg, because the container's own x is off the stage by
    // the time the last leg needs to find home.
    driveLeg(0, containerDrive->x());
}

// Plays one leg and starts the next from its completion, until endDrive follows the last.
void FloorParkingLot::driveLeg(int leg, double startX) {
    auto* clock = juggler();
    if (!clock) return;
    const double w = curVehicleBtn->width();
    const int side = kLegs[leg].side;
    // The container's x is the vehicle's middle, so an end at -w or stage width + w leaves half a
    // vehicle's width between it and the edge. It is wholly out of sight when it turns.
    const double endX = side < 0 ? -w : side > 0 ? kStageWidth + w : startX;
    // The drive holds the floor: it ends and pays even after home is torn down.
    Ref<FloorParkingLot> self(this);
    _tlVehicle = clock->tween(containerDrive.get(), kLegs[leg].seconds);
    _tlVehicle->animate("x", endX).onComplete([self, leg, side, startX]() {
        // The turn comes after the leg, ready for the next one: after going out left the scale is
        // -1 for the way right, after going out right it is 1 for the way left. The last leg has
        // side 0 and keeps the scale 1 set before it, so the vehicle parks unmirrored.
        if (side != 0) self->containerDrive->setScaleX(side < 0 ? -1 : 1);
        if (leg + 1 < static_cast<int>(kLegs.size()))
            self->driveLeg(leg + 1, startX);
        else
            self->endDrive();
    });
}

void FloorParkingLot::endDrive() {
    // Clearing the handle makes isDriving false again and drops the reference to the floor held by
    // the completion callback.
    _tlVehicle = nullptr;
    speechBubble = makeRef<Image>(Root::texture("speechBubble"));
    speechBubble->setName("speechBubble");
    speechBubble->setScale(kPixelScale);
    speechBubble->setTouchable(false);
    speechBubble->setPosition(containerDrive->x() + 50, containerDrive->y() - 50);
    addChild(speechBubble);

    const auto* lines = Root::xmlData ? &Root::xmlData->vehicleDialogXML() : nullptr;
    const int32_t lineCount = lines ? lines->rowCount() : 0;
    // The common line is the game's own draw: it pays nothing.
    const int32_t commonLines = std::max(lineCount - DriveDice::RARE_LINES, 1);
    // Gives a line from 1 to commonLines: a draw of 0.37 among 10 lines gives 3 + 1 = 4. The min
    // holds the result at the last line should the draw reach 1.
    const int32_t resultDiceNum2 =
        std::min(static_cast<int32_t>(platform::runtime::Random::shared().next() * commonLines) + 1,
                 commonLines);
    const DriveDice::Outcome outcome =
        DriveDice::of(resultDiceNum1, idxCurVehicle, gasPrice(), lineCount, resultDiceNum2);
    // Line numbers start at 1 and rows at 0, hence the - 1. A line of 0 or less, or a missing
    // table, leaves the speech empty.
    const std::string line =
        lines && outcome.line > 0 ? std::string(lines->row(outcome.line - 1).text()) : "";
    showSpeech(line, outcome.rewardForDrive);

    if (Root::netManager && Session::userData) {
        Ref<FloorParkingLot> self(this);
        // Sent for a reward of 0 too. The balance is reported from the server's answer, not from
        // the amount shown in the speech.
        Root::netManager->carAddReward(*Session::userData, outcome.rewardForDrive,
                                       [self](const ServerAnswer& answer) {
                                           if (answer.equals("success", 1))
                                               self->reportMoney(answer);
                                       });
    }
    attachVehicleTap();
}

// Needs speechBubble to be in place, since the text is positioned from it.
void FloorParkingLot::showSpeech(const std::string& line, int32_t reward) {
    std::string speech = line;
    if (reward > 0) {
        SoundManager::coinSoundPlay();
        const std::string money = NumberFormat::style1(reward);
        if (tfGasPrice) {
            // The gas tween has moved the label up and faded it out, so it is stopped first and
            // then y, alpha and visibility are set back before the label rises again as the
            // reward.
            stopTween(_tweenGasPrice);
            tfGasPrice->setText("+" + money);
            tfGasPrice->setColor(kRewardColor);
            tfGasPrice->setY(kLabelY);
            tfGasPrice->setAlpha(1);
            tfGasPrice->setVisible(true);
            riseAndFade(1.2, true);
        }
        speech +=
            "  [" + Root::SYS_TXT["MONEY"] + " " + money + " " + Root::SYS_TXT["GET_REWARD"] + "]";
    }
    speechText = makeRef<TextField>(204, 65, speech, "", 18, 0x000000);
    speechText->setName("speechText");
    speechText->setHAlign(platform::display::HAlign::Left);
    speechText->setVAlign(platform::display::VAlign::Top);
    speechText->setAutoScale(true);
    speechText->setTouchable(false);
    speechText->setPosition(speechBubble->x() + 12, speechBubble->y() + 12);
    addChild(speechText);
}

// Lifts the label by 70, from y 70 to y 0, while it fades. The gas price passes false for
// removeAtEnd so that the faded label remains for showSpeech to reuse; the reward passes true.
void FloorParkingLot::riseAndFade(double seconds, bool removeAtEnd) {
    stopTween(_tweenGasPrice);
    auto* clock = juggler();
    if (!clock) return;
    _tweenGasPrice = clock->tween(tfGasPrice.get(), seconds);
    _tweenGasPrice->animate("y", tfGasPrice->y() - kLabelRise).fadeTo(0);
    if (removeAtEnd)
        _tweenGasPrice->onComplete([self = platform::core::Weak<FloorParkingLot>(this)]() {
            // The reference is weak because the floor owns this tween; a strong one would make a
            // cycle. The floor may therefore be gone by now.
            if (auto* floor = self.get()) {
                // Cleared first, so that removeMoneyLabel does not try to take the tween out of
                // the juggler from within its own completion.
                floor->_tweenGasPrice = nullptr;
                floor->removeMoneyLabel();
            }
        });
}

void FloorParkingLot::removeMoneyLabel() {
    // The tween works on the label, so it has to stop before the label is removed.
    stopTween(_tweenGasPrice);
    if (tfGasPrice) tfGasPrice->removeFromParent(true);
    tfGasPrice = nullptr;
}

void FloorParkingLot::reportMoney(const ServerAnswer& answer) {
    dispatchEventWith(STATUS_UPDATE, false,
                      std::vector<std::string>{answer.text("gamerMoney"), "-1", "-1", "-1", "-1"});
}

// Ends the sound and the label but leaves the drive's tween alone; only dispose stops that.
void FloorParkingLot::onRemoveFromStage() {
    if (sndChannel) sndChannel->stop();
    sndChannel = nullptr;
    removeMoneyLabel();
}

// The base class comes last, so the tweens and the listener are released while the children they
// refer to are still there.
void FloorParkingLot::dispose() {
    onRemoveFromStage();
    stopTween(_tlVehicle);
    detachVehicleTap();
    Sprite::dispose();
}

}  // namespace game
