#pragma once
// A garage tile: an owned vehicle on its bay (dimmed unless it is the one in use), or a locked
// one with its price in money or cubes. The vehicle's picture comes through an image loader
// with a short queue, held back while the garage scrolls.
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ImageLoader.hpp"
#include "platform/ui/ListItemRenderer.hpp"

namespace game {

class VehicleListRenderer : public platform::ui::ListItemRenderer {
public:
    static constexpr double TILE_WIDTH = 240;
    static constexpr double TILE_HEIGHT = 132;
    static constexpr double TEXTURE_QUEUE_SECONDS = 0.25;

    VehicleListRenderer();

    // While on, the vehicle's picture waits (the garage scrolls).
    void setDelayTextureCreation(bool on);
    bool isPictureLoaded() const { return vehicleImage->isLoaded(); }

    const char* kind() const override { return "VehicleListRenderer"; }

protected:
    void commitData() override;

private:
    void placeVehicle();

    platform::core::Ref<platform::display::Image> container;
    platform::core::Ref<platform::ui::ImageLoader> vehicleImage;
    platform::core::Ref<platform::display::Image> overlayImage, lockIcon, moneyIcon, cubeIcon;
    platform::core::Ref<platform::display::TextField> amountText;
    // A dark plate under the price, which keeps it readable on any vehicle's art.
    platform::core::Ref<platform::display::Quad> pricePlate;
};

}  // namespace game
