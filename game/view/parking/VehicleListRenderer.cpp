/*
 * Draws one garage tile and refits it each time the list hands it another vehicle. The constructor
 * creates the parts once, in drawing order, and commitData then hides them and shows those the
 * current item calls for. The vehicle's picture arrives on its own schedule, so placeVehicle runs
 * both from commitData and when the loader reports completion. Every part is laid out within the
 * fixed tile size.
 */
#include "game/view/parking/VehicleListRenderer.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/parking/VehicleItem.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::Image;

namespace {

// Bicycles and motorbikes are small and drawn larger than the cars.
constexpr int32_t kFirstCar = 6;
// The vehicle with this id is set against the tile's left edge instead of being centred.
constexpr int32_t kLongestCar = 19;
constexpr double kTwoWheelScale = 6;
constexpr double kCarScale = 4;
constexpr double kIconGap = 6;
constexpr double kAmountWidth = 150;
constexpr double kAmountSize = 24;
constexpr double kPlatePadding = 8;
constexpr uint32_t kPlateColor = 0x15181C;

}  // namespace

VehicleListRenderer::VehicleListRenderer() {
    container = still("vehicle_backImg2");
    container->setName("");
    addChild(container);
    vehicleImage = makeRef<platform::ui::ImageLoader>();
    vehicleImage->setTextureQueueDuration(TEXTURE_QUEUE_SECONDS);
    vehicleImage->setTouchable(false);
    // The picture's size is known only once it has loaded, so scaling and centring are done again
    // at that point.
    vehicleImage->addEventListener(Event::COMPLETE, [this](Event&) { placeVehicle(); });
    addChild(vehicleImage);

    overlayImage = still("vehicle_backImg1");
    overlayImage->setWidth(TILE_WIDTH);
    overlayImage->setHeight(TILE_HEIGHT);
    addChild(overlayImage);
    lockIcon = still("lockBtn");
    lockIcon->setScale(0.5);
    lockIcon->setPosition(10, 10);
    addChild(lockIcon);
    // The size of 1 by 1 is a placeholder; commitData stretches the plate around the price. The
    // plate is added before the icons and the amount so that it lies behind them.
    pricePlate = makeRef<platform::display::Quad>(1, 1, kPlateColor);
    pricePlate->setName("pricePlate");
    pricePlate->setTouchable(false);
    addChild(pricePlate);
    moneyIcon = still("moneyIcon");
    addChild(moneyIcon);
    cubeIcon = still("cubeIcon");
    addChild(cubeIcon);
    amountText = makeRef<platform::display::TextField>(kAmountWidth, 30, "", AppSettings::fontName,
                                                       kAmountSize, 0xFFFFFF);
    amountText->setName("amountText");
    amountText->setHAlign(platform::display::HAlign::Left);
    amountText->setAutoScale(true);
    amountText->setTouchable(false);
    addChild(amountText);
    setSize(TILE_WIDTH, TILE_HEIGHT);
}

void VehicleListRenderer::setDelayTextureCreation(bool on) {
    vehicleImage->setDelayTextureCreation(on);
}

void VehicleListRenderer::commitData() {
    const auto* item = dataAs<VehicleItem>();
    // A tile shows only what its own vehicle has.
    const std::initializer_list<platform::display::DisplayObject*> parts = {
        container.get(), overlayImage.get(), lockIcon.get(),  moneyIcon.get(),
        cubeIcon.get(),  amountText.get(),   pricePlate.get()};
    // The same tile serves different items in turn, so parts left from the last one are hidden
    // first. Without an item the method ends with them hidden.
    for (auto* part : parts) part->setVisible(false);
    if (!item) {
        vehicleImage->setSource("");
        return;
    }
    setName("vehicleTile" + std::to_string(item->id));
    container->setTexture(Root::texture(item->purchased ? "vehicle_backImg0" : "vehicle_backImg2"));
    // The image takes the measure of its new texture first and is then stretched to the tile. In
    // the other order the tile size would be overwritten.
    container->readjustSize();
    container->setWidth(TILE_WIDTH);
    container->setHeight(TILE_HEIGHT);
    container->setVisible(true);
    vehicleImage->setSource(item->purchased ? item->textureName : item->textureName + "s");
    // This places a picture that is already loaded. If it is still on its way, the call returns at
    // once and the COMPLETE listener does the work.
    placeVehicle();
    if (item->purchased) {
        // An owned vehicle that isn't in use gets the overlay; the one in use is shown without it.
        // Neither has a lock or a price.
        overlayImage->setVisible(!item->arranged);
        return;
    }
    lockIcon->setVisible(true);
    // A money price above 0 wins over a cube price. With a price of 0 the tile shows the cube
    // figure, whatever it is.
    const bool byMoney = item->price > 0;
    auto& icon = byMoney ? moneyIcon : cubeIcon;
    amountText->setText(NumberFormat::style1(byMoney ? item->price : item->cube));
    // Icon and figure side by side, centred in the tile.
    const double figure = std::min(amountText->textBounds().width + 4, kAmountWidth);
    const double across = icon->width() + kIconGap + figure;
    const double top = (TILE_HEIGHT - amountText->height()) / 2;
    icon->setPosition((TILE_WIDTH - across) / 2, (TILE_HEIGHT - icon->height()) / 2);
    amountText->setPosition(icon->x() + icon->width() + kIconGap, top);
    // The plate reaches 8 past the price on the left and right, and 4 above and below.
    pricePlate->setPosition(icon->x() - kPlatePadding, top - kPlatePadding / 2);
    pricePlate->setWidth(across + 2 * kPlatePadding);
    pricePlate->setHeight(amountText->height() + kPlatePadding);
    icon->setVisible(true);
    amountText->setVisible(true);
    pricePlate->setVisible(true);
}

void VehicleListRenderer::placeVehicle() {
    const auto* item = dataAs<VehicleItem>();
    if (!item || !vehicleImage->isLoaded()) return;
    // Ids 0 to 5 are drawn at 6 and ids from 6 on at 4. The scale comes before the position
    // because centring reads the scaled width and height.
    vehicleImage->setScale(item->id < kFirstCar ? kTwoWheelScale : kCarScale);
    const double x = item->id == kLongestCar ? 0 : (TILE_WIDTH - vehicleImage->width()) / 2;
    vehicleImage->setPosition(x, (TILE_HEIGHT - vehicleImage->height()) / 2);
}

}  // namespace game
