/*
 * Builds a tab bar, one list and a close button in the constructor, then refills that same list
 * each time setData runs, whether from a tab change or from outside. setData passes the table
 * through itemsOf and hands the resulting items to the list as std::any values. A row's
 * "triggered" event carries its item back up to onItemTriggered, which sends it on as this
 * object's "close" event. The price stamp is static, so it is shared by all instances and outlives
 * them.
 */
#include "game/view/campus/ConstructList.hpp"

#include <algorithm>
#include <any>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/tables/TableDocument.hpp"
#include "game/campus/CampusData.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/utils/theme/BaseTheme.hpp"
#include "game/view/campus/ConstructItemRenderer.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Image.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Image;

namespace {

constexpr double kWidth = 640;
// Width kept free to the right of the tabs: the tab bar gets 640 - 100 = 540, and the close button
// is centred in the remaining 100, at x = 590.
constexpr double kCloseRoom = 100;

// Money rewards first, then experience, then fame.
int rewardOrder(const ConstructItem& item) {
    switch (CampusRules::rewardKind(item.reward)) {
        case CampusRules::RewardKind::Money:
            return 0;
        case CampusRules::RewardKind::Exp:
            return 1;
        default:
            return 2;
    }
}

// Keeps the strict ordering that std::stable_sort requires: two items that tie on every test give
// false both ways round and so stay in table order. For example, a level 3 money reward goes
// before a level 3 experience reward, but after any level 2 item.
bool comesBefore(const ConstructItem& a, const ConstructItem& b) {
    if (a.requireLevel != b.requireLevel) return a.requireLevel < b.requireLevel;
    if (rewardOrder(a) != rewardOrder(b)) return rewardOrder(a) < rewardOrder(b);
    // Fame rewards of one level count as equal whatever their price, so the price test below must
    // not be reached for them.
    if (CampusRules::rewardKind(a.reward) == CampusRules::RewardKind::Fame) return false;
    const bool moneyA = CampusRules::priceKind(a.price) == CampusRules::PriceKind::Money;
    const bool moneyB = CampusRules::priceKind(b.price) == CampusRules::PriceKind::Money;
    return moneyA && !moneyB;
}

// Gives 0 while there is no player data, which disables each building that requires level 1 or
// more.
int32_t playerLevel() {
    return CacheSaveData::gamerData ? textToInt(CacheSaveData::gamerData->gamerLevel) : 0;
}

}  // namespace

ConstructList::ConstructList() {
    setName("constructList");
    tabBar_ = makeRef<platform::ui::TabBar>(kWidth - kCloseRoom, TAB_HEIGHT);
    tabBar_->setName("constructTabs");
    tabBar_->setTabSkinFactories(
        [] { return Ref<DisplayObject>(makeRef<Image>(Root::texture("campus_tab_n"))); },
        [] { return Ref<DisplayObject>(makeRef<Image>(Root::texture("campus_tab_s"))); });
    tabBar_->setLabelFactory(&BaseTheme::createDefaultLightLabelFactory);
    tabBar_->setTabs({Root::SYS_TXT["CAMPUS_GENERAL_BUILDING"], Root::SYS_TXT["CAMPUS_LANDMARK"],
                      Root::SYS_TXT["CAMPUS_ETC_BUILDING"]});
    tabBar_->addEventListener(Event::CHANGE, [this](Event& event) {
        SoundManager::buttonSoundPlay();
        // Tabs count from 0 and kinds from 1, so the first tab asks for kind 1. The omitted stamp
        // defaults to 0 and leaves the price stamp alone.
        setData(event.dataOr<int>(0) + 1);
    });
    addChild(tabBar_);

    // The list starts with no height; it gets its room from setHeight.
    list_ = makeRef<platform::ui::List>(kWidth, 0);
    list_->setName("constructItems");
    list_->setIsSelectable(false);
    list_->setItemRendererFactory(
        [] { return Ref<platform::ui::ListItemRenderer>(makeRef<ConstructItemRenderer>()); });
    list_->setY(TAB_HEIGHT);
    list_->addEventListener(Event::TRIGGERED, [this](Event& event) { onItemTriggered(event); });
    addChild(list_);

    closeBtn_ = makeRef<platform::display::Button>(Root::texture("closeBtn"));
    closeBtn_->setName("closeBtn");
    closeBtn_->setPosition(kWidth - kCloseRoom / 2 - closeBtn_->width() / 2,
                           (TAB_HEIGHT - closeBtn_->height()) / 2);
    closeBtn_->addEventListener(Event::TRIGGERED, [this](Event&) {
        SoundManager::buttonSoundPlay();
        dispatchEventWith(Event::CLOSE);
    });
    addChild(closeBtn_);
}

void ConstructList::setData(int32_t buildingType, int64_t serverTimeStamp) {
    if (serverTimeStamp > 0) lastServerTimeStamp_ = serverTimeStamp;
    std::vector<std::any> rows;
    // Without loaded tables the rows stay empty, and the list is cleared rather than left with the
    // former tab's items.
    if (Root::xmlData)
        for (auto& item : itemsOf(buildingType, Root::xmlData->constructXML(), playerLevel()))
            rows.emplace_back(std::move(item));
    list_->setDataProvider(std::move(rows));
    // Another tab starts from its first row.
    list_->setVerticalScrollPosition(0);
}

void ConstructList::setHeight(double value) {
    // A height smaller than the tabs is held at 0: 60 with the list at y = 80 gives 0, not -20.
    list_->setSize(kWidth, std::max(0.0, value - list_->y()));
}

std::vector<ConstructItem> ConstructList::itemsOf(int32_t kind, const TableDocument& table,
                                                  int32_t level) {
    std::vector<ConstructItem> items;
    for (const TableRow& row : table.rows()) {
        const CampusBuilding building = CampusBuilding::fromRow(row);
        // A type number below 100 is left out even when its kind matches.
        if (CampusRules::kindOf(building.btype) != kind || building.btype < 100) continue;
        bool enabled = true;
        // Types of other kinds skip this test, so they can be offered again while one already
        // stands.
        if ((kind == BUILDING || kind == LANDMARK) && CampusData::isTypeBuilt(building.btype))
            enabled = false;
        // The player's own level is enough: a building that requires 5 stays enabled at level 5.
        if (building.requireLevel > level) enabled = false;
        ConstructItem item(building.name, building.abilityDesc, building.requireLevel,
                           building.requireTime, building.price, building.reward,
                           building.rewardTerm, enabled, building.r_price);
        item.btype = building.btype;
        item.status = -1;
        items.push_back(std::move(item));
    }
    std::stable_sort(items.begin(), items.end(), comesBefore);
    return items;
}

void ConstructList::onItemTriggered(Event& event) {
    // The pointer form of any_cast gives null instead of throwing, so a "triggered" event with
    // another payload or none passes through untouched.
    const auto* item = std::any_cast<ConstructItem>(&event.data());
    if (!item) return;
    // Stopped before the scrolling test, so a tap made during a scroll is swallowed here as well
    // and does not travel further up.
    event.stopPropagation();
    if (list_->isScrolling()) return;
    SoundManager::buttonSoundPlay();
    dispatchEventWith(Event::CLOSE, false, *item);
}

}  // namespace game
