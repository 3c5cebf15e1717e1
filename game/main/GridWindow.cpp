// The more-menu, the fifth tab: its main page leads to the staff book, the item store, the help
// pages, the settings and the tutorial page. One page is drawn at a time; a page change draws
// the menu anew.
#include <algorithm>
#include <any>
#include <cmath>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/view/grid/PictureBookItem.hpp"
#include "game/view/grid/PictureBookItemRenderer.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/TiledRowsLayout.hpp"

namespace game {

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
constexpr int32_t kMainPage = -1;
constexpr int32_t kStaffBook = 0;
constexpr int32_t kHelp = 1;
constexpr int32_t kSettings = 2;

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

Ref<Image> image(const std::string& name) {
    auto shown = makeRef<Image>(Root::texture(name));
    shown->setName(name);
    shown->setTouchable(false);
    return shown;
}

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
    if (index < 0 || static_cast<size_t>(index) >= book.size()) return false;
    const std::string& flag = book[static_cast<size_t>(index)];
    return !flag.empty() && flag != "0";
}

}  // namespace

void Main::drawGridWindow(int32_t selectedBtn) {
    const double height = gamerScreenHeight.value_or(AppSettings::height) - topbarHeight;
    gridQuad = makeRef<platform::display::Quad>(kWidth, height, kBackdropColor);
    gridQuad->setName("gridQuad");
    gridQuad->setY(topbarHeight);
    addChild(gridQuad);
    gridScrollContainer = makeRef<platform::ui::ScrollContainer>(kWidth, height);
    gridScrollContainer->setName("gridScrollContainer");
    gridScrollContainer->setY(topbarHeight);
    addChild(gridScrollContainer);
    gridPage = {};
    auto& page = *gridScrollContainer;

    if (selectedBtn == kStaffBook) {
        // The list scrolls the book itself.
        page.setVerticalScrollPolicy(platform::ui::ScrollPolicy::Off);
        auto list = makeRef<platform::ui::List>(kWidth, height);
        list->setName("pictureBookList");
        auto layout = std::make_unique<platform::ui::TiledRowsLayout>();
        layout->setPadding(kBookPadding);
        layout->setGap(kBookGap);
        list->setLayout(std::move(layout));
        list->setItemRendererFactory([] { return makeRef<PictureBookItemRenderer>(); });
        const std::vector<std::string>* books[] = {&collectBookArray1, &collectBookArray2,
                                                   &collectBookArray3, &collectBookArray4,
                                                   &collectBookArray5};
        std::vector<std::any> items;
        if (xmlData)
            for (const TableRow row : xmlData->staffXML().rows()) {
                const std::string id(row.value("id"));
                const int32_t grade = StaffTableRow::of(id).rare;
                const int64_t index = LooseNumber::toInt64(id) - grade * 1000 - 1;
                const bool isEnabled =
                    grade >= 1 && grade <= 5 && collected(*books[grade - 1], index);
                items.emplace_back(PictureBookItem{id, grade, isEnabled});
            }
        list->setDataProvider(std::move(items));
        list->addEventListener(Event::CHANGE, [this](Event& e) {
            if (const auto* index = std::any_cast<int>(&e.data()); index && *index >= 0)
                onChangePictureBooklist(*index);
        });
        page.addChild(list);
        gridPage.pictureBookList = list;
    } else if (selectedBtn == kHelp) {
        currentHelpPage = 0;
        gridPage.prevBtn = pictureButton("prevBtn", "prevBtn");
        gridPage.prevBtn->setPosition(kWidth / 2 - gridPage.prevBtn->width() - 20, 20);
        page.addChild(gridPage.prevBtn);
        gridPage.nextBtn = pictureButton("nextBtn", "nextBtn");
        gridPage.nextBtn->setPosition(kWidth / 2 + 20, 20);
        page.addChild(gridPage.nextBtn);
        gridPage.helpText = label("helpText", kHelpTextWidth, kHelpTextHeight, "", 24, 0xFFFFFF);
        gridPage.helpText->setVAlign(VAlign::Top);
        gridPage.helpText->setWordWrap(true);
        gridPage.helpText->setPosition((kWidth - kHelpTextWidth) / 2,
                                       gridPage.nextBtn->y() + gridPage.nextBtn->height() + 20);
        page.addChild(gridPage.helpText);
        showHelpPage();
    } else if (selectedBtn == kSettings) {
        auto id = label("gameIdText", kWidth - 2 * kMargin, 40,
                        Root::SYS_TXT["GAME_ID_EQ"] + LocalSaveData::gamerId().value_or(""), 24,
                        0xFFFFFF);
        id->setPosition(kMargin, kMargin);
        page.addChild(id);

        struct Switch {
            const char* icon;
            const char* text;
            const char* tapName;
            bool on;
            Main::ButtonRef& tap;
            Main::ObjectRef& mark;
        };
        const Switch switches[] = {{"musicIcon", "BGM", "checkBtnForBgm", isBgmOn,
                                    gridPage.checkBtnForBgm, gridPage.checkIconForBgm},
                                   {"effectIcon", "EFFECT_SOUND", "checkBtnForEffect", isEffectOn,
                                    gridPage.checkBtnForEffect, gridPage.checkIconForEffect},
                                   {"pushIcon", "NOTI_OPTION", "checkBtnForPush", isPushOn,
                                    gridPage.checkBtnForPush, gridPage.checkIconForPush}};
        double y = 80;
        for (const Switch& s : switches) {
            auto row = makeRef<platform::display::Sprite>();
            row->setPosition(kMargin, y);
            auto back = image("listBackImg");
            back->setScale(kRowScale);
            row->addChild(back);
            const double rowHeight = back->height();
            const double rowWidth = back->width();
            auto icon = image(s.icon);
            icon->setPosition(kMargin, (rowHeight - icon->height()) / 2);
            row->addChild(icon);
            auto text = label(std::string(s.text) + "Label", rowWidth / 2, rowHeight,
                              Root::SYS_TXT[s.text], 24, 0x000000);
            text->setPosition(icon->x() + icon->width() + kMargin, 0);
            row->addChild(text);
            auto box = image("checkBox");
            box->setPosition(rowWidth - kMargin - box->width(), (rowHeight - box->height()) / 2);
            row->addChild(box);
            auto mark = image("checkIcon");
            mark->setPosition(box->x() + (box->width() - mark->width()) / 2,
                              box->y() + (box->height() - mark->height()) / 2);
            mark->setVisible(s.on);
            row->addChild(mark);
            auto tap = makeRef<Button>(kTapArea, kTapArea);
            tap->setName(s.tapName);
            tap->setPosition(box->x() + (box->width() - kTapArea) / 2,
                             box->y() + (box->height() - kTapArea) / 2);
            row->addChild(tap);
            page.addChild(row);
            s.tap = tap;
            s.mark = mark;
            y += kRowStep;
        }

        gridPage.logoutBtn = pictureButton("logoutBtn", "logoutBtn");
        gridPage.logoutBtn->setPosition((kWidth - gridPage.logoutBtn->width()) / 2, y + 10);
        page.addChild(gridPage.logoutBtn);
        auto credits = label("creditsText", 600, 440, Root::SYS_TXT["MADE_BY"], 22, kCreditsColor);
        credits->setVAlign(VAlign::Top);
        credits->setWordWrap(true);
        credits->setPosition((kWidth - 600) / 2,
                             gridPage.logoutBtn->y() + gridPage.logoutBtn->height() + 30);
        page.addChild(credits);
    } else {
        struct Entry {
            const char* pictureName;
            const char* name;
            Main::ButtonRef& button;
        };
        const Entry entries[] = {{"collectBookBtn", "collectBookBtn", gridPage.collectBookBtn},
                                 {"itemStoreBtn", "itemStoreBtn", gridPage.itemStoreBtn},
                                 {"helpBtn", "helpBtn", gridPage.helpBtn},
                                 {"settingBtn", "settingBtn", gridPage.settingBtn},
                                 {"tutorialAgainBtn", "tutorBtn", gridPage.tutorBtn}};
        double y = kEntryTop;
        for (const Entry& entry : entries) {
            entry.button = pictureButton(entry.pictureName, entry.name);
            entry.button->setPosition((kWidth - entry.button->width()) / 2, y);
            page.addChild(entry.button);
            y += kEntryStep;
        }
        // Room below the last entry, so that it scrolls clear of the bottom edge.
        auto room = image("floorTransBtn");
        room->setPosition((kWidth - room->width()) / 2, y);
        page.addChild(room);
    }

    gridScrollContainer->addEventListener(Event::TRIGGERED,
                                          [this](Event& e) { buttonHandlerOnGrid(e); });
}

void Main::showHelpPage() {
    if (!gridPage.helpText || !xmlData) return;
    gridPage.helpText->setText(std::string(xmlData->helpXML().row(currentHelpPage).text()));
}

void Main::buttonHandlerOnGrid(Event& event) {
    if (!gridScrollContainer || gridScrollContainer->isScrolling()) return;
    auto* target = event.target();
    auto is = [target](const ButtonRef& button) { return button && button.get() == target; };
    auto goToPage = [this](int32_t next) {
        removeGridWindow();
        drawGridWindow(next);
    };
    // A switch flips, shows its mark, is kept on the device and heard at once.
    auto flip = [this](bool& setting, const char* key, const ObjectRef& mark) {
        setting = !setting;
        if (mark) mark->setVisible(setting);
        auto& save = LocalSaveData::getData();
        save.setFlag(key, setting);
        save.flush();
    };

    if (is(gridPage.collectBookBtn)) {
        buttonSoundPlay();
        goToPage(kStaffBook);
        checkOtherQuest("collectBook");
    } else if (is(gridPage.itemStoreBtn)) {
        buttonSoundPlay();
        drawItemStorePopup();
    } else if (is(gridPage.helpBtn)) {
        buttonSoundPlay();
        goToPage(kHelp);
        checkOtherQuest("help");
    } else if (is(gridPage.settingBtn)) {
        buttonSoundPlay();
        goToPage(kSettings);
    } else if (is(gridPage.tutorBtn)) {
        buttonSoundPlay();
        showWebVeiw(AppSettings::TUTOR_URL);
    } else if (is(gridPage.prevBtn)) {
        buttonSoundPlay();
        if (currentHelpPage > 0) {
            --currentHelpPage;
            showHelpPage();
        }
    } else if (is(gridPage.nextBtn)) {
        buttonSoundPlay();
        if (xmlData && currentHelpPage < xmlData->helpXML().rowCount() - 1) {
            ++currentHelpPage;
            showHelpPage();
        }
    } else if (is(gridPage.checkBtnForBgm)) {
        buttonSoundPlay();
        flip(isBgmOn, "isBgmOn", gridPage.checkIconForBgm);
        applyBgmSwitch();
    } else if (is(gridPage.checkBtnForEffect)) {
        buttonSoundPlay();
        flip(isEffectOn, "isEffectOn", gridPage.checkIconForEffect);
        applyKeyboardVolume(countSittingStaff);
    } else if (is(gridPage.checkBtnForPush)) {
        buttonSoundPlay();
        if (isPushOn) {
            flip(isPushOn, "isPushOn", gridPage.checkIconForPush);
            if (localNotifications && localNotifications->isSupported())
                localNotifications->cancelAll();
        } else if (AppSettings::isIOS && localNotifications &&
                   !localNotifications->isRegistered()) {
            // Asked for leave; the switch turns on at a later tap, once it is given.
            localNotifications->requestPermission();
        } else {
            flip(isPushOn, "isPushOn", gridPage.checkIconForPush);
        }
    } else if (is(gridPage.logoutBtn)) {
        logOut();
    }
}

}  // namespace game
