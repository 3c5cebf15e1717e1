/*
 * Lays out the garage screen and turns list selections into vehicle changes. The list's change
 * event is the entry point for taps: a locked vehicle raises an event for the owner, an owned one
 * is passed to the garage and then shown large while the tiles are rebuilt from the garage's
 * state. A purchase comes in through updateData and ends on the same path. Since the screen also
 * changes the selection itself, a flag mutes the handler during those changes. The vehicle id
 * doubles as the list index throughout.
 */
#include "game/view/parking/VehicleControlView.hpp"

#include <any>
#include <vector>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/VehicleRules.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/parking/VehicleItem.hpp"
#include "game/view/parking/VehicleListRenderer.hpp"
#include "platform/ui/TiledRowsLayout.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::Image;
using platform::display::TextField;

namespace {

constexpr double kHeaderHeight = 70;
constexpr uint32_t kHeaderColor = 0xE6E1CC;
constexpr double kPanelY = 120;
constexpr double kListY = 410;
constexpr double kTileGap = 30;
constexpr double kListBottom = 50;
constexpr double kLargeScale = 5;
constexpr double kBonusSize = 24;

const TableDocument* vehicleTable() {
    return Root::xmlData ? &Root::xmlData->vehicleXML() : nullptr;
}

Ref<TextField> bonusText(const char* name, double x, double y, double width) {
    auto text = makeRef<TextField>(width, 34, "", AppSettings::fontName, kBonusSize, 0x000000);
    text->setName(name);
    text->setHAlign(platform::display::HAlign::Left);
    text->setAutoScale(true);
    text->setTouchable(false);
    text->setPosition(x, y);
    return text;
}

}  // namespace

VehicleControlView::VehicleControlView(double screenHeight, Garage& garage) : garage_(garage) {
    setName("vehicleControlView");
    bgQuad = makeRef<platform::display::Quad>(kStageWidth, screenHeight, 0xFFFFFF);
    addChild(bgQuad);

    scrollContainer = makeRef<platform::ui::ScrollContainer>(kStageWidth, screenHeight);
    scrollContainer->setName("vehicleScrollContainer");
    scrollContainer->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    scrollContainer->setElasticity(0.1);
    scrollContainer->setDecelerationRate(0.99);
    // Pictures are held back from the start of a scroll to its end, so that tiles do not create
    // textures while they move.
    scrollContainer->addEventListener(platform::ui::ScrollContainer::SCROLL_START,
                                      [this](Event&) { holdPictures(true); });
    scrollContainer->addEventListener(platform::ui::ScrollContainer::SCROLL_COMPLETE,
                                      [this](Event&) { holdPictures(false); });
    addChild(scrollContainer);

    auto header = makeRef<platform::display::Quad>(kStageWidth, kHeaderHeight, kHeaderColor);
    header->setTouchable(false);
    scrollContainer->addChild(header);
    auto title =
        makeRef<TextField>(kStageWidth, kHeaderHeight, "B1F", AppSettings::fontName, 28, 0x000000);
    title->setTouchable(false);
    scrollContainer->addChild(title);

    panel = makeRef<Image>(Root::texture("projectListBackImg"));
    panel->setTouchable(false);
    panel->setPosition((kStageWidth - panel->width()) / 2, kPanelY);
    scrollContainer->addChild(panel);
    // The two bonuses on the left of the panel, the vehicle in use on its right.
    const double iconX = panel->x() + 16;
    auto coding = makeRef<Image>(Root::texture("codingIcon"));
    coding->setTouchable(false);
    coding->setPosition(iconX, kPanelY + 30);
    scrollContainer->addChild(coding);
    auto business = makeRef<Image>(Root::texture("eventProjectBtn"));
    business->setScale(3);
    business->setTouchable(false);
    business->setPosition(iconX, kPanelY + 96);
    scrollContainer->addChild(business);
    const double textX = iconX + 50;
    const double textWidth = panel->width() / 2 - 90;
    tfAbilityinfoVovor = bonusText("tfAbilityinfoVovor", textX, kPanelY + 30, textWidth);
    scrollContainer->addChild(tfAbilityinfoVovor);
    tfAbilityinfoBusi = bonusText("tfAbilityinfoBusi", textX, kPanelY + 96, textWidth);
    scrollContainer->addChild(tfAbilityinfoBusi);
    setTextAbility(0, 0);

    vehicleList = makeRef<platform::ui::List>(kStageWidth, 0);
    vehicleList->setName("vehicleList");
    auto layout = std::make_unique<platform::ui::TiledRowsLayout>();
    // Two tiles a row, the rows centred across.
    const double rowWidth = 2 * VehicleListRenderer::TILE_WIDTH + kTileGap;
    // Only the left side centres the rows: it is half of what two tiles and one gap leave of the
    // stage width. The bottom padding leaves room under the last row.
    layout->setPadding(0, 0, kListBottom, (kStageWidth - rowWidth) / 2);
    layout->setRequestedColumnCount(2);
    layout->setGap(kTileGap);
    vehicleList->setLayout(std::move(layout));
    vehicleList->setItemRendererFactory([] { return makeRef<VehicleListRenderer>(); });
    vehicleList->setY(kListY);
    vehicleList->addEventListener(Event::CHANGE, [this](Event&) { onChangeVehicleList(); });
    scrollContainer->addChild(vehicleList);

    // The items must be in place before one can be selected. Unlike the changes inside
    // initListData, the selection that follows is not muted, because its change event is what
    // draws the large picture and the bonuses.
    initListData();
    // The vehicle in use shows at once, as the first change, without the select sound.
    if (const int32_t inUse = garage_.vehicleInUse(); inUse >= 0)
        vehicleList->setSelectedIndex(inUse);
}

// Null when the list has no renderer at that index, so callers must test the result.
VehicleListRenderer* VehicleControlView::tile(int32_t idxVehicle) const {
    return dynamic_cast<VehicleListRenderer*>(vehicleList->itemRendererAt(idxVehicle));
}

void VehicleControlView::initListData() {
    std::vector<std::any> items;
    const auto* table = vehicleTable();
    // Without a table the tiles are still made, from empty rows, so that index and id stay equal.
    for (int32_t id = 0; id < VehicleRules::VEHICLES; ++id) {
        const TableRow row = table ? table->row(id) : TableRow();
        const int32_t state = garage_.stateOf(id);
        // Ownership is tested with >=, so states ordered above Garage::OWNED count as owned as
        // well; this depends on the order of the garage's states.
        items.emplace_back(
            VehicleItem{id, std::string(row.value("name")), "vehicle" + std::to_string(id),
                        std::string(row.value("ability")), row.int32Value("price"),
                        row.int32Value("cube"), state >= Garage::OWNED, state == Garage::SELECTED});
    }
    // Replacing the items can change the selection, which must not be taken for a tap.
    selecting_ = true;
    vehicleList->setDataProvider(std::move(items));
    selecting_ = false;
    // The rebuilt tiles know nothing of a scroll under way, so the current hold is applied to them
    // again.
    holdPictures(scrolling_);
}

// Ends by clearing the flag, so it must not be called from within a stretch that is already muted.
void VehicleControlView::selectQuietly(int32_t index) {
    selecting_ = true;
    vehicleList->setSelectedIndex(index);
    selecting_ = false;
}

void VehicleControlView::onChangeVehicleList() {
    if (selecting_) return;
    // A selection made during a scroll is not meant as a choice; the list goes back to the vehicle
    // shown.
    if (scrollContainer->isScrolling()) {
        selectQuietly(idxCurSelectedVehicle);
        return;
    }
    const int32_t tapped = vehicleList->selectedIndex();
    if (tapped < 0) return;
    // The first change after construction sets isInit without a sound; later ones play it, also
    // for a locked vehicle or the one already in use.
    if (isInit) SoundManager::playEffect(SELECT_SOUND);
    isInit = true;
    if (!garage_.isOwned(tapped)) {
        // The selection goes back before the event is sent, so the list does not mark a vehicle
        // that is not owned while the owner handles it.
        selectQuietly(idxCurSelectedVehicle);
        dispatchEventWith(SHOW_DETAIL_VEHICLE, false, tapped);
        return;
    }
    if (tapped == idxCurSelectedVehicle) return;
    // The garage has to change first, because showInUse rebuilds the tiles from its states.
    garage_.ride(tapped);
    showInUse(tapped);
}

// An id that is no vehicle is ignored. As with a tap, the garage is told before the tiles are
// rebuilt.
void VehicleControlView::updateData(int32_t idxVehicle) {
    if (!VehicleRules::isVehicle(idxVehicle)) return;
    garage_.bought(idxVehicle);
    if (isInit) SoundManager::playEffect(SELECT_SOUND);
    isInit = true;
    showInUse(idxVehicle);
}

void VehicleControlView::showInUse(int32_t idxVehicle) {
    idxCurSelectedVehicle = idxVehicle;
    arrangeVehicle(idxVehicle);
    initListData();
}

// Replaces the large picture and centres it at three quarters of the panel's width: on a panel 400
// wide, a picture 100 wide starts at 300 - 50 = 250 from the panel's left edge. Without a table
// both bonuses read +0.
void VehicleControlView::arrangeVehicle(int32_t idxVehicle) {
    if (imgCurSelectedVehicle) imgCurSelectedVehicle->removeFromParent(true);
    imgCurSelectedVehicle = makeRef<Image>(Root::texture("vehicle" + std::to_string(idxVehicle)));
    imgCurSelectedVehicle->setName("imgCurSelectedVehicle");
    imgCurSelectedVehicle->setScale(kLargeScale);
    imgCurSelectedVehicle->setTouchable(false);
    // On the right half of the panel, the bonuses on the left.
    imgCurSelectedVehicle->setPosition(
        panel->x() + panel->width() * 3 / 4 - imgCurSelectedVehicle->width() / 2,
        panel->y() + (panel->height() - imgCurSelectedVehicle->height()) / 2);
    scrollContainer->addChild(imgCurSelectedVehicle);
    const auto* table = vehicleTable();
    const VehicleRules::Bonus bonus =
        table ? VehicleRules::bonusOf(table->row(idxVehicle)) : VehicleRules::Bonus{};
    setTextAbility(bonus.coding, bonus.business);
}

void VehicleControlView::setTextAbility(int32_t coding, int32_t business) {
    tfAbilityinfoVovor->setText(Root::SYS_TXT["AVILITY_VOVOR"] + " +" + std::to_string(coding));
    tfAbilityinfoBusi->setText(Root::SYS_TXT["AVILITY_BUSINESS"] + " +" + std::to_string(business));
}

void VehicleControlView::holdPictures(bool held) {
    // Remembered so that initListData can pass the same state to new tiles.
    scrolling_ = held;
    for (int32_t id = 0; id < vehicleList->numItems(); ++id)
        if (auto* cell = tile(id)) cell->setDelayTextureCreation(held);
}

void VehicleControlView::terminate() {
    isInit = false;
    // The copied references keep each part alive while it is taken out, and the list goes before
    // the container that holds it.
    for (Ref<platform::display::DisplayObject> part :
         {Ref<platform::display::DisplayObject>(vehicleList),
          Ref<platform::display::DisplayObject>(bgQuad),
          Ref<platform::display::DisplayObject>(scrollContainer)})
        if (part) part->removeFromParent(true);
    // From here on list(), scroller() and the methods that use them must not be called, as they
    // dereference these members without a test.
    vehicleList = nullptr;
    bgQuad = nullptr;
    scrollContainer = nullptr;
}

}  // namespace game
