/*
 * Draws one page of a menu at a time into a scroll container and handles the taps on it. Building
 * a page fills a shared record of its widgets, and a single tap handler compares the tapped object
 * with that record to decide what to do. A page change removes the children and builds the window
 * again, so widgets of the previous page must not be used afterwards. Switches write through
 * references to the game's settings and save at once, while effects outside the menu go through
 * optional callbacks.
 */
#include "game/screens/GridWindow.hpp"

#include <any>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/grid/PictureBookItem.hpp"
#include "game/view/grid/PictureBookItemRenderer.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/TiledRowsLayout.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr double kWidth = 640;
constexpr uint32_t kBackdropColor = 0x222222;

// The main page's column.
constexpr double kEntryTop = 30;
constexpr double kEntryStep = 150;

// Help.
constexpr double kHelpTextWidth = 580;
constexpr double kHelpTextHeight = 1300;

// Settings.
constexpr double kMargin = 20;
constexpr double kRowScale = 6;
constexpr double kRowStep = 116;
constexpr double kTapArea = 74;
constexpr uint32_t kCreditsColor = 0x9AA0AA;

// Staff book.
constexpr double kBookPadding = 30;
constexpr double kBookGap = 14;

Ref<Button> pictureButton(const std::string& pictureName, const std::string& name) {
    auto button = makeRef<Button>(Root::texture(pictureName));
    button->setName(name);
    return button;
}

// The field takes no touches, so a label lying over something tappable does not catch the tap
// itself.
Ref<TextField> label(const std::string& name, double width, double height, const std::string& text,
                     double size, uint32_t color) {
    auto field = makeRef<TextField>(width, height, text, AppSettings::fontName, size, color);
    field->setName(name);
    field->setHAlign(HAlign::Left);
    field->setTouchable(false);
    return field;
}

// A row's collection flag as the load gave it: "0", an empty text or a missing entry is no.
bool collected(const std::vector<std::string>& book, int64_t index) {
    // The negative case is tested before the cast, because a negative number turned into size_t
    // would become a huge index.
    if (index < 0 || static_cast<size_t>(index) >= book.size()) return false;
    const std::string& flag = book[static_cast<size_t>(index)];
    return !flag.empty() && flag != "0";
}

}  // namespace

GridWindow::GridWindow(int32_t page, const IXmlData* tables, GameSounds& sounds, Switches switches,
                       StaffBooks books, platform::ext::LocalNotifications* notifications,
                       Layout layout, Wiring wiring)
    : tables_(tables),
      sounds_(sounds),
      switches_(switches),
      books_(books),
      notifications_(notifications),
      layout_(layout),
      wiring_(std::move(wiring)) {
    setName("gridWindow");
    // Building comes last, since the pages read the tables, switches, books and layout stored
    // above.
    build(page);
}

// Expects a window without children: the constructor calls it on a new one, and goToPage empties
// the window first. The backdrop is added before the scroll container so that it lies behind the
// page.
void GridWindow::build(int32_t page) {
    backdrop_ = makeRef<platform::display::Quad>(kWidth, layout_.height, kBackdropColor);
    backdrop_->setName("gridQuad");
    backdrop_->setY(layout_.top);
    addChild(backdrop_);
    scroll_ = makeRef<platform::ui::ScrollContainer>(kWidth, layout_.height);
    scroll_->setName("gridScrollContainer");
    scroll_->setY(layout_.top);
    addChild(scroll_);
    // Clearing the record empties the references to the previous page's widgets, so onTap can
    // match only buttons of the page built next.
    page_ = {};
    // Any number other than the three named pages leads to the main page, not just -1.
    if (page == STAFF_BOOK)
        buildStaffBook();
    else if (page == HELP)
        buildHelp();
    else if (page == SETTINGS)
        buildSettings();
    else
        buildMainPage();
    // One listener on the container serves all the page's buttons, whose events bubble up to it.
    // It belongs to this container and has to be added again with each build.
    scroll_->addEventListener(Event::TRIGGERED, [this](Event& e) { onTap(e); });
}

void GridWindow::buildStaffBook() {
    // The list scrolls the book itself.
    scroll_->setVerticalScrollPolicy(platform::ui::ScrollPolicy::Off);
    auto list = makeRef<platform::ui::List>(kWidth, layout_.height);
    list->setName("pictureBookList");
    auto layout = std::make_unique<platform::ui::TiledRowsLayout>();
    layout->setPadding(kBookPadding);
    layout->setGap(kBookGap);
    list->setLayout(std::move(layout));
    list->setItemRendererFactory([] { return makeRef<PictureBookItemRenderer>(); });
    std::vector<std::any> items;
    if (tables_)
        for (const TableRow row : tables_->staffXML().rows()) {
            const std::string id(row.value("id"));
            const int32_t grade = StaffTableRow::of(id).rare;
            // An id holds the grade in its thousands and a count from 1 below that. For id 3005 of
            // grade 3 the index is 3005 - 3000 - 1 = 4, the fifth entry of that grade's book.
            const int64_t index = LooseNumber::toInt64(id) - grade * 1000 - 1;
            // Books are stored by grade - 1. A grade outside 1 to 5, or a grade whose book is
            // null, gives no book, and the member is then shown as not collected.
            const auto* book = grade >= 1 && grade <= static_cast<int32_t>(books_.size())
                                   ? books_[static_cast<size_t>(grade - 1)]
                                   : nullptr;
            const bool isEnabled = book && collected(*book, index);
            items.emplace_back(PictureBookItem{id, grade, isEnabled});
        }
    list->setDataProvider(std::move(items));
    // A negative index, as when a selection is cleared, is not passed on.
    list->addEventListener(Event::CHANGE, [this](Event& e) {
        if (const auto* index = std::any_cast<int>(&e.data());
            index && *index >= 0 && wiring_.bookRowPicked)
            wiring_.bookRowPicked(*index);
    });
    scroll_->addChild(list);
    page_.pictureBookList = list;
}

void GridWindow::buildHelp() {
    helpPage_ = 0;
    auto& page = *scroll_;
    page_.prevBtn = pictureButton("prevBtn", "prevBtn");
    // The two buttons stand 20 to either side of the middle: with a width of 640 the left one ends
    // at 300 and the right one begins at 340.
    page_.prevBtn->setPosition(kWidth / 2 - page_.prevBtn->width() - 20, 20);
    page.addChild(page_.prevBtn);
    page_.nextBtn = pictureButton("nextBtn", "nextBtn");
    page_.nextBtn->setPosition(kWidth / 2 + 20, 20);
    page.addChild(page_.nextBtn);
    page_.helpText = label("helpText", kHelpTextWidth, kHelpTextHeight, "", 24, 0xFFFFFF);
    page_.helpText->setVAlign(VAlign::Top);
    page_.helpText->setWordWrap(true);
    page_.helpText->setPosition((kWidth - kHelpTextWidth) / 2,
                                page_.nextBtn->y() + page_.nextBtn->height() + 20);
    page.addChild(page_.helpText);
    // The text field was made empty; its words come from the table here, after page_.helpText has
    // been set, because showHelpPage does nothing without it.
    showHelpPage();
}

void GridWindow::buildSettings() {
    auto& page = *scroll_;
    auto id =
        label("gameIdText", kWidth - 2 * kMargin, 40,
              Root::SYS_TXT["GAME_ID_EQ"] + LocalSaveData::gamerId().value_or(""), 24, 0xFFFFFF);
    id->setPosition(kMargin, kMargin);
    page.addChild(id);

    // The last two members refer to fields of page_, so the loop below can store each row's button
    // and mark where onTap and flip look for them.
    struct Switch {
        const char* icon;
        const char* text;
        const char* tapName;
        bool on;
        GridPage::ButtonRef& tap;
        GridPage::ObjectRef& mark;
    };
    const Switch switches[] = {
        {"musicIcon", "BGM", "checkBtnForBgm", switches_.music, page_.checkBtnForBgm,
         page_.checkIconForBgm},
        {"effectIcon", "EFFECT_SOUND", "checkBtnForEffect", switches_.effects,
         page_.checkBtnForEffect, page_.checkIconForEffect},
        {"pushIcon", "NOTI_OPTION", "checkBtnForPush", switches_.notifications,
         page_.checkBtnForPush, page_.checkIconForPush}};
    double y = 80;
    for (const Switch& s : switches) {
        auto row = makeRef<platform::display::Sprite>();
        row->setPosition(kMargin, y);
        auto back = still("listBackImg");
        // The picture is scaled before its height and width are read, because everything else in
        // the row is placed by those measures.
        back->setScale(kRowScale);
        row->addChild(back);
        const double rowHeight = back->height();
        const double rowWidth = back->width();
        auto icon = still(s.icon);
        icon->setPosition(kMargin, (rowHeight - icon->height()) / 2);
        row->addChild(icon);
        auto text = label(std::string(s.text) + "Label", rowWidth / 2, rowHeight,
                          Root::SYS_TXT[s.text], 24, 0x000000);
        text->setPosition(icon->x() + icon->width() + kMargin, 0);
        row->addChild(text);
        auto box = still("checkBox");
        box->setPosition(rowWidth - kMargin - box->width(), (rowHeight - box->height()) / 2);
        row->addChild(box);
        // The mark is made even for a switch that is off and is only hidden, so flip needs no more
        // than to change its visibility.
        auto mark = still("checkIcon");
        mark->setPosition(box->x() + (box->width() - mark->width()) / 2,
                          box->y() + (box->height() - mark->height()) / 2);
        mark->setVisible(s.on);
        row->addChild(mark);
        // A button without a picture, centred on the box, makes the area to tap independent of the
        // box's size. For a box 40 wide it begins (40 - 74) / 2 = -17 from the box's left edge, so
        // it reaches 17 beyond it on both sides.
        auto tap = makeRef<Button>(kTapArea, kTapArea);
        tap->setName(s.tapName);
        tap->setPosition(box->x() + (box->width() - kTapArea) / 2,
                         box->y() + (box->height() - kTapArea) / 2);
        row->addChild(tap);
        page.addChild(row);
        s.tap = tap;
        s.mark = mark;
        // The rows lie at 80, 196 and 312. After the loop y is 428, which puts the logout button
        // at 438.
        y += kRowStep;
    }

    page_.logoutBtn = pictureButton("logoutBtn", "logoutBtn");
    page_.logoutBtn->setPosition((kWidth - page_.logoutBtn->width()) / 2, y + 10);
    page.addChild(page_.logoutBtn);
    auto credits = label("creditsText", 600, 440, Root::SYS_TXT["MADE_BY"], 22, kCreditsColor);
    credits->setVAlign(VAlign::Top);
    credits->setWordWrap(true);
    credits->setPosition((kWidth - 600) / 2, page_.logoutBtn->y() + page_.logoutBtn->height() + 30);
    page.addChild(credits);
}

void GridWindow::buildMainPage() {
    struct Entry {
        const char* pictureName;
        const char* name;
        GridPage::ButtonRef& button;
    };
    // The picture and the widget's name are given apart because they can differ, as in the last
    // entry. Each button is stored through the reference into page_.
    const Entry entries[] = {{"collectBookBtn", "collectBookBtn", page_.collectBookBtn},
                             {"itemStoreBtn", "itemStoreBtn", page_.itemStoreBtn},
                             {"helpBtn", "helpBtn", page_.helpBtn},
                             {"settingBtn", "settingBtn", page_.settingBtn},
                             {"tutorialAgainBtn", "tutorBtn", page_.tutorBtn}};
    // The five buttons lie at 30, 180, 330, 480 and 630, which leaves the empty room at 780.
    double y = kEntryTop;
    for (const Entry& entry : entries) {
        entry.button = pictureButton(entry.pictureName, entry.name);
        entry.button->setPosition((kWidth - entry.button->width()) / 2, y);
        scroll_->addChild(entry.button);
        y += kEntryStep;
    }
    // Room below the last entry, so that it scrolls clear of the bottom edge.
    auto room = still("floorTransBtn");
    room->setPosition((kWidth - room->width()) / 2, y);
    scroll_->addChild(room);
}

// The listeners go before the children are disposed of, and build then assigns a new backdrop and
// container. A reference to the old container taken before this call no longer points to what is
// on the screen.
void GridWindow::goToPage(int32_t page) {
    scroll_->removeEventListeners();
    removeChildren(0, -1, true);
    build(page);
}

void GridWindow::showHelpPage() {
    // Only the help page has the text field. Without tables the text stays empty.
    if (!page_.helpText || !tables_) return;
    page_.helpText->setText(std::string(tables_->helpXML().row(helpPage_).text()));
}

// The setting is a reference to the game's own flag, so the change is seen outside the menu as
// soon as it is made. The flush writes it out now instead of leaving it to a later save.
void GridWindow::flip(bool& setting, const char* key, const GridPage::ObjectRef& mark) {
    setting = !setting;
    if (mark) mark->setVisible(setting);
    auto& save = LocalSaveData::getData();
    save.setFlag(key, setting);
    save.flush();
}

void GridWindow::onTap(Event& event) {
    // A touch that is dragging the page must not press the button it began on.
    if (scroll_->isScrolling()) return;
    auto* target = event.target();
    // Buttons of pages not drawn are empty references, and the first test keeps them from
    // matching.
    auto is = [target](const GridPage::ButtonRef& button) {
        return button && button.get() == target;
    };
    auto tell = [](const std::function<void()>& wire) {
        if (wire) wire();
    };
    auto visited = [this](const char* quest) {
        if (wiring_.visited) wiring_.visited(quest);
    };

    if (is(page_.collectBookBtn)) {
        sounds_.buttonSoundPlay();
        // After the page change the buttons in page_ are new ones or empty. The chain of else
        // branches keeps them from being compared with the old target.
        goToPage(STAFF_BOOK);
        visited("collectBook");
    } else if (is(page_.itemStoreBtn)) {
        sounds_.buttonSoundPlay();
        tell(wiring_.openItemStore);
    } else if (is(page_.helpBtn)) {
        sounds_.buttonSoundPlay();
        goToPage(HELP);
        visited("help");
    } else if (is(page_.settingBtn)) {
        sounds_.buttonSoundPlay();
        goToPage(SETTINGS);
    } else if (is(page_.tutorBtn)) {
        sounds_.buttonSoundPlay();
        tell(wiring_.openTutorial);
    } else if (is(page_.prevBtn)) {
        sounds_.buttonSoundPlay();
        // On the first page the tap still sounds, but the page does not change.
        if (helpPage_ > 0) {
            --helpPage_;
            showHelpPage();
        }
    } else if (is(page_.nextBtn)) {
        sounds_.buttonSoundPlay();
        // Pages count from 0, so with 10 rows the last one is 9 and the button stops there.
        // Without tables there is nothing to turn to.
        if (tables_ && helpPage_ < tables_->helpXML().rowCount() - 1) {
            ++helpPage_;
            showHelpPage();
        }
    } else if (is(page_.checkBtnForBgm)) {
        sounds_.buttonSoundPlay();
        // The flag is flipped before the callback runs, so whoever is told reads the new value.
        flip(switches_.music, "isBgmOn", page_.checkIconForBgm);
        tell(wiring_.musicSwitched);
    } else if (is(page_.checkBtnForEffect)) {
        sounds_.buttonSoundPlay();
        flip(switches_.effects, "isEffectOn", page_.checkIconForEffect);
        tell(wiring_.effectsSwitched);
    } else if (is(page_.checkBtnForPush)) {
        sounds_.buttonSoundPlay();
        // Switching off also cancels the notifications already scheduled, where the device
        // supports them. Switching on only sets the flag; nothing is scheduled here.
        if (switches_.notifications) {
            flip(switches_.notifications, "isPushOn", page_.checkIconForPush);
            if (notifications_ && notifications_->isSupported()) notifications_->cancelAll();
        } else if (AppSettings::isIOS && notifications_ && !notifications_->isRegistered()) {
            // Asked for leave; the switch turns on at a later tap, once it is given.
            notifications_->requestPermission();
        } else {
            flip(switches_.notifications, "isPushOn", page_.checkIconForPush);
        }
    } else if (is(page_.logoutBtn)) {
        // The logout takes the menu down with everything else: nothing of it is read after.
        const auto logOut = wiring_.logOut;
        // Calling the local copy keeps the function object alive even if the window that owns
        // wiring_ is destroyed during the call.
        tell(logOut);
    }
}

}  // namespace game::screens
