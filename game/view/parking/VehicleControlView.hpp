#pragma once
// The garage (window 70): the twenty vehicles as tiles under the vehicle in use, shown large
// with its two bonuses. A tap on an owned tile makes that vehicle the one in use, on the device
// only; a tap on a locked one asks the owner for the buy popup with "showDetailVehicle" (data:
// the vehicle's id). The screen sends no request of its own.
#include <cstdint>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class Garage;
class VehicleListRenderer;

class VehicleControlView : public platform::display::Sprite {
public:
    static constexpr const char* SHOW_DETAIL_VEHICLE = "showDetailVehicle";
    static constexpr const char* SELECT_SOUND = "selectcar";

    // A screen of `screenHeight` filled from `garage` and the vehicle table; `garage` outlives it.
    VehicleControlView(double screenHeight, Garage& garage);

    // After a purchase: the bought vehicle is owned and in use, and shows large.
    void updateData(int32_t idxVehicle);
    void terminate();

    int32_t vehicleShown() const { return idxCurSelectedVehicle; }
    platform::ui::List& list() const { return *vehicleList; }
    platform::ui::ScrollContainer& scroller() const { return *scrollContainer; }
    VehicleListRenderer* tile(int32_t idxVehicle) const;

    const char* kind() const override { return "VehicleControlView"; }

private:
    void initListData();
    void onChangeVehicleList();
    void selectQuietly(int32_t index);
    void showInUse(int32_t idxVehicle);
    void arrangeVehicle(int32_t idxVehicle);
    void setTextAbility(int32_t coding, int32_t business);
    void holdPictures(bool held);

    Garage& garage_;
    int32_t idxCurSelectedVehicle = -1;
    bool isInit = false;
    // The list's selection changes that the screen makes itself.
    bool selecting_ = false;
    bool scrolling_ = false;
    platform::core::Ref<platform::display::Quad> bgQuad;
    platform::core::Ref<platform::ui::ScrollContainer> scrollContainer;
    platform::core::Ref<platform::display::Image> panel, imgCurSelectedVehicle;
    platform::core::Ref<platform::display::TextField> tfAbilityinfoVovor, tfAbilityinfoBusi;
    platform::core::Ref<platform::ui::List> vehicleList;
};

}  // namespace game
