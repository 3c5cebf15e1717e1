/*
 * Builds the top strip as one sprite with a normal layer and, over it, the trading event's hidden
 * layer, and keeps references to the parts that change later. draw() creates the fields, then
 * fills the company name, share price and balances from the record. The show methods rewrite those
 * fields in place and test their references, so a call before draw() changes nothing. draw()
 * itself leaves the level number empty and the title icons hidden until showLevel() is called.
 */
#include "game/view/topbar/TopBar.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/utils/EditionFonts.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/component/Still.hpp"
#include "platform/display/Image.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::TextField;

namespace {

constexpr double kBarWidth = 640;
constexpr double kBarHeight = 100;
// What the bar leaves of the full height: 106 - 100 = 6 units.
constexpr double kLineHeight = TopBar::HEIGHT - kBarHeight;
// A grey dark enough for white words.
constexpr uint32_t kBarColor = 0x5F6666;
// A deep sky blue, dark enough for white words.
constexpr uint32_t kEventBarColor = 0x1F6AA5;
constexpr uint32_t kDarkBarColor = 0x3A3F3F;
constexpr const char* kNumberFont = EditionFonts::NUMBER_FAMILY;
constexpr double kUpperRowY = 12;
constexpr double kLowerRowY = 60;
constexpr double kRowHeight = 24;
constexpr double kBalanceX = 400;

Ref<TextField> text(Sprite& parent, const std::string& name, double x, double y, double width,
                    double height, const std::string& font, double size, HAlign align) {
    // The field starts empty, and the returned reference is the way to fill it later.
    auto field = makeRef<TextField>(width, height, "", font, size, 0xFFFFFF);
    field->setName(name);
    field->setHAlign(align);
    // One line each, shrunk to fit: a long name gets smaller, never two tiny lines.
    field->setWordWrap(false);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(x, y);
    parent.addChild(field);
    return field;
}

Ref<Quad> darkBar(Sprite& parent, double x, double y, double width) {
    auto bar = makeRef<Quad>(width, kRowHeight, kDarkBarColor);
    bar->setPosition(x, y);
    bar->setTouchable(false);
    parent.addChild(bar);
    return bar;
}

// A row of a balance: its icon, the number over a dark bar and the plus mark at its right end,
// with room between them, as glyphs drawn at a window's scale run a little wider.
Ref<TextField> balanceRow(Sprite& parent, const std::string& icon, double iconScale,
                          const std::string& name, double y) {
    stillOn(parent, icon, iconScale, kBalanceX, y - 4);
    darkBar(parent, kBalanceX + 34, y, 118);
    // Measured from kBalanceX, the dark bar runs from 34 to 152, the number from 38 to 134 and the
    // plus mark starts at 140. That leaves 6 units between the digits and the mark.
    auto number =
        text(parent, name, kBalanceX + 38, y, 96, kRowHeight, kNumberFont, 18, HAlign::Right);
    stillOn(parent, "moreIconMini", 1, kBalanceX + 140, y - 2);
    return number;
}

Ref<Button> invisibleButton(Sprite& parent, const std::string& name, double x, double y,
                            double width, double height) {
    auto button = makeRef<Button>(width, height);
    button->setName(name);
    button->setPosition(x, y);
    parent.addChild(button);
    return button;
}

// A balance as the bar writes it: an empty or broken text reads as 0.
std::string balanceText(const ServerText& value) {
    // An absent value goes the same way as an empty text, so a caller can pass a field of the
    // record without testing it first.
    return NumberFormat::style1(LooseNumber::parse(value.value_or("")).value_or(0));
}

}  // namespace

// Keeps the function and not its result, so each refresh asks for the record anew and copes with a
// player who appears later or is gone.
TopBar::TopBar(std::function<const PlayerState*()> record) : record_(std::move(record)) {}

void TopBar::draw(Sprite& into) {
    auto bar = makeRef<Sprite>();
    bar->setName("topBar");
    into.addChild(bar);
    bar->addChild(makeRef<Quad>(kBarWidth, kBarHeight, kBarColor));
    auto line = makeRef<Quad>(kBarWidth, kLineHeight, 0xFFFFFF);
    line->setY(kBarHeight);
    bar->addChild(line);

    // The icons are appended below, so without this a second draw() would leave those of the first
    // in the list.
    titleIconArray.clear();
    for (int band = 1; band <= 12; ++band) {
        // All twelve lie on the same spot and start hidden; showLevel() picks the one to show. A
        // null for a picture that could not be made is kept in the list too, so every reader of
        // the list has to test its entries.
        auto icon = stillOn(*bar, "titleIcon" + std::to_string(band), 6, 10, 23);
        if (icon) icon->setVisible(false);
        titleIconArray.push_back(icon);
    }
    companyNameText =
        text(*bar, "companyNameText", 84, 10, 135, 30, AppSettings::fontName, 20, HAlign::Left);
    companyStockText =
        text(*bar, "companyStockText", 84, 48, 135, 34, AppSettings::fontName, 26, HAlign::Left);

    stillOn(*bar, "levelNumBox", 1, 228, kUpperRowY - 4);
    levelNumText = text(*bar, "levelNumText", 228, kUpperRowY, 40, kRowHeight, kNumberFont, 18,
                        HAlign::Center);
    darkBar(*bar, 280, kUpperRowY, 100);
    if (auto texture = Root::texture("xpGageMini"))
        levelGage = makeRef<Image>(texture);
    else
        levelGage = makeRef<Quad>(100, kRowHeight, 0x7AD36A);
    // Picture or plain green quad, the gauge is handled alike from here on: it lies exactly on the
    // dark bar's left end, is forced to the row's height, and only its width changes later.
    levelGage->setName("levelGage");
    levelGage->setPosition(280, kUpperRowY);
    levelGage->setHeight(kRowHeight);
    levelGage->setTouchable(false);
    bar->addChild(levelGage);

    stillOn(*bar, "medalIcon", 1, 240, kLowerRowY - 4);
    darkBar(*bar, 280, kLowerRowY, 100);
    fameNumText =
        text(*bar, "fameNumText", 284, kLowerRowY, 92, kRowHeight, kNumberFont, 18, HAlign::Right);
    moneyNumText = balanceRow(*bar, "moneyIcon", 1, "moneyNumText", kUpperRowY);
    cubeNumText = balanceRow(*bar, "cubeIcon", 1, "cubeNumText", kLowerRowY);
    // Each button reaches 11 units above and below its 24-unit row. The upper one covers 1 to 47
    // and the lower one 49 to 95, so they never overlap and a tap on either has one owner.
    moreBtn = invisibleButton(*bar, "moreBtn", kBalanceX, kUpperRowY - 11, 154, 46);
    moreBtn2 = invisibleButton(*bar, "moreBtn2", kBalanceX, kLowerRowY - 11, 154, 46);

    rankingBtn = makeRef<Button>(Root::texture("rankingIcon"));
    rankingBtn->setName("rankingBtn");
    rankingBtn->setScale(0.7);
    rankingBtn->setPosition(570, AppSettings::isIOS ? 24 : 8);
    bar->addChild(rankingBtn);
    // The offer wall is Android's only.
    auto freePicture = stillOn(*bar, "freeBtn", 0.8, 562, 62);
    // Created on iOS as well and then hidden, so code that uses freeBtn finds an object on both
    // platforms.
    freeBtn = invisibleButton(*bar, "freeBtn", 558, 58, 80, 42);
    if (AppSettings::isIOS) {
        if (freePicture) freePicture->setVisible(false);
        freeBtn->setVisible(false);
        freeBtn->setTouchable(false);
    }

    // The trading event's layer takes every touch of the bar while it shows.
    simulationTopBar = makeRef<Sprite>();
    simulationTopBar->setName("simulationTopBar");
    simulationTopBar->setVisible(false);
    bar->addChild(simulationTopBar);
    // First in its layer, so the event's texts and buttons lie over it. It covers the whole 640 x
    // 100 bar and is left touchable, which is how it keeps touches from the buttons beneath.
    backOnTopBarForSimulation = makeRef<Quad>(kBarWidth, kBarHeight, kEventBarColor);
    simulationTopBar->addChild(backOnTopBarForSimulation);
    stillOn(*simulationTopBar, "simulationTitle", 1, 10, 8);
    simulationNoticeTimeText = text(*simulationTopBar, "simulationNoticeTimeText", 10, 62, 260, 30,
                                    AppSettings::fontName, 18, HAlign::Left);
    // showBalances() does not write the event's fields, so they read "--" until the holder of the
    // bar sets them.
    simulationNoticeTimeText->setText("--");
    eventInfoBtn = makeRef<Button>(Root::texture("eventInfoBtn"));
    eventInfoBtn->setName("eventInfoBtn");
    eventInfoBtn->setPosition(290, 20);
    simulationTopBar->addChild(eventInfoBtn);
    chipNumText = balanceRow(*simulationTopBar, "chipIcon", 3, "chipNumText", kUpperRowY);
    chipNumText->setText("--");
    tradeTicketNumText =
        balanceRow(*simulationTopBar, "tradeTicket", 1, "tradeTicketNumText", kLowerRowY);
    tradeTicketNumText->setText("--");
    chipMoreBtn =
        invisibleButton(*simulationTopBar, "chipMoreBtn", kBalanceX, kUpperRowY - 11, 154, 46);
    chipMoreBtn2 =
        invisibleButton(*simulationTopBar, "chipMoreBtn2", kBalanceX, kLowerRowY - 11, 154, 46);
    simulationTradeBtn = makeRef<Button>(Root::texture("tradeShop"));
    simulationTradeBtn->setName("simulationTradeBtn");
    simulationTradeBtn->setScale(6);
    simulationTradeBtn->setPosition(572, 6);
    simulationTopBar->addChild(simulationTradeBtn);
    stillOn(*simulationTopBar, "tradeShopText", 1, 566, 72);

    // Without a player the name and price stay empty, and showBalances() makes the same test for
    // itself.
    if (const PlayerState* gamer = record_()) {
        companyNameText->setText(gamer->companyName.value_or(""));
        showStockPrice(gamer->stockPrice);
    }
    showBalances();
}

void TopBar::showBalances() {
    const PlayerState* gamer = record_();
    // With no record the numbers written last stay on the bar.
    if (!gamer) return;
    auto write = [](const platform::core::Ref<TextField>& field, const ServerText& value) {
        if (field) field->setText(balanceText(value));
    };
    write(moneyNumText, gamer->money);
    write(cubeNumText, gamer->cube);
    write(fameNumText, gamer->fame);
}

void TopBar::showStockPrice(const ServerText& price) {
    if (companyStockText) companyStockText->setText(balanceText(price));
}

void TopBar::showLevel(int32_t exp) {
    const int32_t level = PlayerLevels::levelOf(exp);
    if (levelNumText) levelNumText->setText(std::to_string(level));
    // The result is used as a width without scaling, which works because the dark bar under the
    // gauge is 100 units wide: a result of 37 covers 37 units. A change to that bar's width needs
    // a factor here.
    if (levelGage) levelGage->setWidth(PlayerLevels::gaugePercent(exp));
    const std::string band = PlayerLevels::titleIconName(level);
    // Icons are matched by name, so titleIconName() must give the same "titleIcon" and number that
    // draw() asked for. If no name matches, none of them shows.
    for (const auto& icon : titleIconArray)
        if (icon) icon->setVisible(icon->name() == band);
}

}  // namespace game
