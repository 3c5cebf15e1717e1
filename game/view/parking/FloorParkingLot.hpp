#pragma once
// The parking floor under the lobby: the vehicle in use with the CEO aboard, its drives for
// the price of the gas and their random money, and the garage button. It asks the game server
// itself for the gas and the reward, and tells the main object with "statusUpdate" (data: the
// five balance texts, "-1" unchanged) whenever an answer brings new money.
#include <cstdint>
#include <string>

#include "platform/anim/Tween.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/SoundChannel.hpp"

namespace game {

class ServerAnswer;

class FloorParkingLot : public platform::display::Sprite {
public:
    static constexpr const char* SHOW_CONTROL = "showControl";
    static constexpr const char* SET_VOVOR_IN_VEHICLE = "setVovorInVehicle";
    static constexpr const char* STATUS_UPDATE = "statusUpdate";
    static constexpr double DRIVE_SECONDS = 7.7;

    struct Seat {
        double x, y;
    };

    FloorParkingLot();

    // Parks vehicle `idxVehicle` and takes its bonuses; a negative id leaves the floor empty.
    void setVehicle(int32_t idxVehicle);
    // Seats the CEO (his staff id, such as "2001") in the parked vehicle; "" takes him out.
    void toggleVovorInVehicle(const std::string& idxVovorGrade);
    bool isVehicleOnParkingLot() const { return idxCurVehicle > -1; }
    int32_t vehicle() const { return idxCurVehicle; }
    bool isDriving() const { return _tlVehicle != nullptr; }

    // Where the CEO sits in a vehicle, from the vehicle picture's top-left corner.
    static Seat seatOf(int32_t idxVehicle);
    // The drive sound of a vehicle: "v1" to "v7".
    static std::string driveSoundName(int32_t idxVehicle);
    // The CEO's picture in a vehicle: his seated figure on two wheels, his face in a car.
    static std::string vovorPictureName(int32_t idxVehicle, const std::string& idxVovorGrade);

    void dispose() override;
    const char* kind() const override { return "FloorParkingLot"; }

private:
    void drawFloor();
    void onRemoveFromStage();
    void updateBounsAbility();
    void setPositionVovor();
    void attachVehicleTap();
    void detachVehicleTap();
    void onTriggeredVehicle();
    void onGasPriceChecked(const ServerAnswer& answer);
    void playDriveSound();
    void startDrive();
    void driveLeg(int leg, double startX);
    void endDrive();
    void showSpeech(const std::string& line, int32_t reward);
    void riseAndFade(double seconds, bool removeAtEnd);
    void removeMoneyLabel();
    void reportMoney(const ServerAnswer& answer);
    double gasPrice() const;
    bool towerIsScrolling() const;

    int32_t idxCurVehicle = -1;
    // The server's roll for the drive its gas answer started; it alone decides the money.
    int32_t resultDiceNum1 = 1;
    bool drawn_ = false;
    platform::core::Ref<platform::display::Sprite> containerDrive;
    platform::core::Ref<platform::display::Button> curVehicleBtn;
    platform::core::Ref<platform::display::Image> curVovor;
    platform::core::Ref<platform::display::TextField> tfGasPrice;
    platform::core::Ref<platform::anim::Tween> _tweenGasPrice;
    platform::core::Ref<platform::display::Image> speechBubble;
    platform::core::Ref<platform::display::TextField> speechText;
    // The running leg of the drive; none while parked.
    platform::core::Ref<platform::anim::Tween> _tlVehicle;
    platform::core::Ref<platform::runtime::SoundChannel> sndChannel;
    uint64_t vehicleTapListener_ = 0;
};

}  // namespace game
