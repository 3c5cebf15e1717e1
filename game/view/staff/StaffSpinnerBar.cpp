/*
 * Shows four filter columns, each a button with a drop-down list, and reports the choices as list
 * indexes. One index k ties a column together across entries, buttons, dropDowns_ and lists. A
 * button press goes through toggleList; a choice in a list goes through onListChange, which
 * relabels the button and dispatches CHANGE with the selections of all four lists.
 * setSelectedIndexes brings selections in from outside. Index 0 is the entry for all in each list,
 * so the other entries are shifted by one or more.
 */
#include "game/view/staff/StaffSpinnerBar.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/FontWeight.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/LabelItemRenderer.hpp"
#include "platform/ui/SlicedImage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;

namespace {

constexpr uint32_t kFrameColor = 0x5E6472;
constexpr uint32_t kCellColor = 0xF4F1E8;
// A cell of 51 with 6 above and below it.
constexpr double kFrameHeight = 63;
constexpr double kCellInset = 6;
constexpr double kCellWidth = 128;
constexpr double kCellHeight = 51;
// The lists begin 3 above the frame's lower edge, so no gap shows between the two.
constexpr double kListY = 60;
constexpr double kArrowInset = 4;
// The nine-slice grid of the lists' background.
constexpr platform::display::Rectangle DEFAULT_SCALE9_GRID{4, 4, 40, 40};

}  // namespace

StaffSpinnerBar::StaffSpinnerBar(int32_t maxFloor) {
    setName("staffSpinnerBar");
    const auto& words = Root::SYS_TXT;
    // All entries must be in place before the loop below hands them to the lists.
    initFloorText(maxFloor);
    entries[TYPE_PERSONALITY] = {words["STAFF_SPINNER_MENU_ALL"], words["CHAR_SINCERE"],
                                 words["CHAR_FREINDLY"],          words["CHAR_ACTIVE"],
                                 words["CHAR_SENSITIVE"],         words["CHAR_CREATIVE"]};
    entries[TYPE_CLASS] = {words["STAFF_SPINNER_MENU_ALL"], words["STAFF_CLASS_DESIGN"],
                           words["STAFF_CLASS_CODING"], words["STAFF_CLASS_PLANNER"],
                           words["STAFF_CLASS_MEDIA"]};
    entries[TYPE_RANK] = {words["STAFF_SPINNER_MENU_ALL"]};
    // Rank r lands at index r + 1, so the ranks take indexes 1 to 6.
    for (int rank = 0; rank <= 5; ++rank)
        entries[TYPE_RANK].push_back(words["STAFF_RANK_" + std::to_string(rank)]);

    addChild(makeRef<platform::display::Quad>(4 * ITEM_WIDTH, kFrameHeight, kFrameColor));
    for (size_t k = 0; k < 4; ++k) {
        auto cell = makeRef<platform::display::Quad>(kCellWidth, kCellHeight, kCellColor);
        cell->setPosition(kCellInset + ITEM_WIDTH * static_cast<double>(k), kCellInset);
        cell->setTouchable(false);
        addChild(cell);
    }

    const auto background = Root::texture("bgSpinner");
    for (size_t k = 0; k < 4; ++k) {
        const double x = ITEM_WIDTH * static_cast<double>(k);
        auto button = makeRef<platform::display::Button>(ITEM_WIDTH, kFrameHeight);
        button->setName("staffSpinnerBtn" + std::to_string(k));
        button->setPosition(x, 0);
        // At 1 the button keeps its size while pressed.
        button->setScaleWhenDown(1);
        auto& label = button->textField();
        label.setFontName(AppSettings::fontName);
        label.setFontSize(22);
        label.setColor(0x000000);
        button->setText(Root::SYS_TXT["STAFF_SPINNER_MENU_ALL"]);
        // The arrow inside the cell's right end, the label in the room left of it.
        auto arrow = makeRef<platform::display::Image>(Root::texture("arrowDown2"));
        arrow->setName("arrowDown2");
        arrow->setTouchable(false);
        // With an arrow 20 wide, arrowX is 6 + 128 - 20 - 4 = 110, and the label gets 110 - 6 - 4
        // = 100, which keeps a gap of 4 before the arrow.
        const double arrowX = kCellInset + kCellWidth - arrow->width() - kArrowInset;
        arrow->setPosition(arrowX, (kFrameHeight - arrow->height()) / 2);
        label.setSize(arrowX - kCellInset - kArrowInset, ITEM_HEIGHT);
        label.setPosition(kCellInset, 4);
        button->addChild(arrow);
        buttons[k] = button;
        addChild(button);

        auto dropDown = makeRef<platform::display::Sprite>();
        dropDown->setPosition(x, kListY);
        auto skin = makeRef<platform::ui::SlicedImage>(background, DEFAULT_SCALE9_GRID);
        skin->setSize(ITEM_WIDTH, ITEM_HEIGHT * ROWS_SHOWN);
        skin->setTouchable(false);
        dropDown->addChild(skin);
        auto list = makeRef<platform::ui::List>(ITEM_WIDTH, ITEM_HEIGHT * ROWS_SHOWN);
        list->setName("staffSpinnerList" + std::to_string(k));
        list->setSnapToPages(true);
        list->setSnapScrollPositionsToPixels(true);
        list->setItemRendererFactory([] {
            auto row = makeRef<platform::ui::LabelItemRenderer>(ITEM_WIDTH, ITEM_HEIGHT);
            row->setSize(ITEM_WIDTH, ITEM_HEIGHT);
            auto& text = row->label();
            text.setFontName(AppSettings::fontName);
            text.setFontSize(24);
            text.setColor(0x000000);
            FontWeight::embolden(text);
            // Made anew for each row, since a display object can have only one parent.
            auto band = makeRef<platform::display::Quad>(kCellWidth, ITEM_HEIGHT, kFrameColor);
            band->setAlpha(0.5);
            row->setSelectedSkin(band);
            return row;
        });
        // The items are copies of the strings, so a later change to entries does not reach the
        // list by itself.
        std::vector<std::any> items(entries[k].begin(), entries[k].end());
        list->setDataProvider(std::move(items));
        dropDown->addChild(list);
        dropDown->setVisible(false);
        dropDown->setTouchable(false);
        dropDowns_[k] = dropDown;
        lists[k] = list;
        addChild(dropDown);
        // Attached after the list is filled, so filling it cannot run onListChange. That would
        // call selectedIndexes, which goes through all four lists while the later ones are still
        // unset.
        list->addEventListener(Event::CHANGE, [this, k](Event&) { onListChange(k); });
    }

    addEventListener(Event::TRIGGERED, [this](Event& e) {
        for (size_t k = 0; k < buttons.size(); ++k)
            if (e.target() == buttons[k].get()) toggleList(k);
    });
}

// Floor n ends up at index n + 1, behind the entries for all and for not placed. A maxFloor of 3
// gives five entries with floor 3 at index 4; a maxFloor of 0 leaves only the first two.
void StaffSpinnerBar::initFloorText(int32_t maxFloor) {
    const auto& words = Root::SYS_TXT;
    auto& floors = entries[TYPE_FLOOR];
    floors = {words["STAFF_SPINNER_MENU_ALL"], words["STAFF_NOT_PLACED"]};
    for (int32_t floor = 1; floor <= maxFloor; ++floor)
        floors.push_back(std::to_string(floor) + words["FLOOR"]);
}

// Visibility and touch are switched together, as in the closed state the constructor sets. The
// other columns keep their state, so several lists can be open at once.
void StaffSpinnerBar::toggleList(size_t type) {
    const bool show = !dropDowns_[type]->visible();
    dropDowns_[type]->setVisible(show);
    dropDowns_[type]->setTouchable(show);
}

void StaffSpinnerBar::onListChange(size_t type) {
    const int chosen = lists[type]->selectedIndex();
    // A cleared selection or an index past the entries changes no label and sends no event.
    if (chosen < 0 || static_cast<size_t>(chosen) >= entries[type].size()) return;
    buttons[type]->setText(entries[type][static_cast<size_t>(chosen)]);
    dispatchEventWith(Event::CHANGE, false, selectedIndexes());
}

void StaffSpinnerBar::setSelectedIndexes(int32_t selFloor, int32_t selPersonality, int32_t selClass,
                                         int32_t selRank) {
    // Has to follow the order of the TYPE_ indexes, because wanted[k] is matched to lists[k].
    const std::array<int32_t, 4> wanted = {selFloor, selPersonality, selClass, selRank};
    // Lists already at the wanted index are left alone. The others are set one after another, so a
    // CHANGE sent in between carries new values for the earlier columns and old ones for the
    // later.
    for (size_t k = 0; k < lists.size(); ++k)
        if (lists[k]->selectedIndex() != wanted[k]) lists[k]->setSelectedIndex(wanted[k]);
    // With nothing selected the index is below 0, and the list scrolls to its first row instead.
    lists[TYPE_FLOOR]->scrollToDisplayIndex(std::max(lists[TYPE_FLOOR]->selectedIndex(), 0));
}

// Gives one value per list, in column order; a value below 0 means that nothing is selected there.
std::vector<int32_t> StaffSpinnerBar::selectedIndexes() const {
    std::vector<int32_t> chosen;
    for (const auto& list : lists) chosen.push_back(list->selectedIndex());
    return chosen;
}

}  // namespace game
