/*
 * Fills one recycled row from a StockListItem and turns taps on it into events. The constructor
 * makes the texts, underlines and buttons once; commitData() then sets texts and colours, attaches
 * or detaches the buttons and finally fits the underlines to the finished texts. The row also
 * listens to the list that owns it, and touchPointID_ carries that list's scrolling state to
 * onButton(), which drops taps while it is negative.
 */
#include "game/view/stock/StockListItemRenderer.hpp"

#include "game/app/AppSettings.hpp"
#include "game/market/StockListItem.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/utils/EditionFonts.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/stock/StockList.hpp"
#include "platform/ui/List.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Quad;
using platform::display::TextField;
using platform::ui::ScrollContainer;

namespace {

constexpr double kTextY = 30, kTextHeight = 30, kTextSize = 20;
// numberFont chooses the number family over the app's font; shrinks lets a text scale down to stay
// within its width.
struct Column {
    double x, width;
    bool numberFont, shrinks;
};
// Name, price, change, shares held, price paid: each ends where the next begins, so a long
// name or a price past two billion shrinks instead of running into its neighbour.
constexpr Column kColumns[5] = {{6, 146, false, true},
                                {156, 116, true, true},
                                {276, 130, false, true},
                                {410, 72, true, false},
                                {486, 150, true, true}};
// The tap areas are wider than their columns: the name's covers x 0 to 160, the sell button's 410
// to 570, reaching into the price paid.
constexpr double kButtonWidth = 160;
constexpr double kNameButtonX = 0, kSellButtonX = 410;
constexpr double kLineHeight = 2;

// Either flag is enough, and only the exact text "1" sets it.
bool isStopped(const StockListItem& item) {
    return item.tradeStop == "1" || item.trash == "1";
}

// Attaches or detaches the button instead of hiding it, because nameButton() and sellButton() tell
// by the parent whether it is offered. Repeating a call with the same state changes nothing.
void show(Button& button, platform::display::Sprite& row, bool on) {
    if (on && !button.parent())
        row.addChild(platform::core::Ref<Button>(&button));
    else if (!on && button.parent())
        button.removeFromParent();
}

}  // namespace

StockListItemRenderer::StockListItemRenderer() {
    for (int i = 0; i < 5; ++i) {
        const Column& c = kColumns[i];
        texts_[i] =
            makeRef<TextField>(c.width, kTextHeight, "",
                               c.numberFont ? EditionFonts::NUMBER_FAMILY : AppSettings::fontName,
                               kTextSize, PLAIN_COLOR);
        texts_[i]->setHAlign(HAlign::Left);
        texts_[i]->setAutoScale(c.shrinks);
        texts_[i]->setWordWrap(false);
        texts_[i]->setPosition(c.x, kTextY);
        texts_[i]->setTouchable(false);
        addChild(texts_[i]);
    }
    // Shown until the first commitData() fills the row.
    texts_[3]->setText("-");
    texts_[4]->setText("-");
    for (auto* line : {&nameLine_, &amountLine_}) {
        *line = makeRef<Quad>(1, kLineHeight, PLAIN_COLOR);
        (*line)->setVisible(false);
        (*line)->setTouchable(false);
        addChild(*line);
    }
    // The buttons are not added here; show() does that for each item that needs them.
    nameBtn_ = makeRef<Button>(kButtonWidth, ROW_HEIGHT);
    nameBtn_->setName("stockNameBtn");
    nameBtn_->setX(kNameButtonX);
    sellBtn_ = makeRef<Button>(kButtonWidth, ROW_HEIGHT);
    sellBtn_->setName("stockSellBtn");
    sellBtn_->setX(kSellButtonX);
    for (auto* button : {nameBtn_.get(), sellBtn_.get()})
        button->addEventListener(Event::TRIGGERED, [this](Event& e) { onButton(e); });
    setSize(ROW_WIDTH, ROW_HEIGHT);
}

// The list can outlive the row, so its listeners are taken off here. The weak reference yields
// null if the list has gone first.
StockListItemRenderer::~StockListItemRenderer() {
    if (auto* list = followed_.get()) {
        list->removeEventListener(scrollStartId_);
        list->removeEventListener(scrollCompleteId_);
    }
}

Button* StockListItemRenderer::nameButton() const {
    return nameBtn_->parent() ? nameBtn_.get() : nullptr;
}

Button* StockListItemRenderer::sellButton() const {
    return sellBtn_->parent() ? sellBtn_.get() : nullptr;
}

// Moves the two scroll listeners to the present owner. An unchanged owner returns at once,
// otherwise every fill would add another pair.
void StockListItemRenderer::followOwner() {
    platform::display::Sprite* list = owner();
    if (list == followed_.get()) return;
    if (auto* old = followed_.get()) {
        old->removeEventListener(scrollStartId_);
        old->removeEventListener(scrollCompleteId_);
    }
    followed_ = list;
    // A new owner starts unlocked: if the old list was scrolling, its completion will no longer be
    // heard to lift the -1.
    touchPointID_ = 1;
    if (!list) return;
    // The listeners hold the row weakly, so they neither keep it alive nor reach into one already
    // destroyed.
    platform::core::Weak<StockListItemRenderer> self(this);
    scrollStartId_ = list->addEventListener(ScrollContainer::SCROLL_START, [self](Event&) {
        if (auto* row = self.get()) row->touchPointID_ = -1;
    });
    scrollCompleteId_ = list->addEventListener(ScrollContainer::SCROLL_COMPLETE, [self](Event&) {
        if (auto* row = self.get()) row->touchPointID_ = 1;
    });
}

// Copies the text's measured box and colour, so it must run after both are final. For a text at 6,
// 30 whose box starts at 0, 4 and measures 80 by 22, the line goes to 6, 56 with width 80. An
// empty text gets no line.
void StockListItemRenderer::underline(platform::core::Ref<Quad>& line, const TextField& text,
                                      bool on) {
    line->setVisible(on && !text.text().empty());
    if (!line->visible()) return;
    const auto box = text.textBounds();
    line->setSize(std::max(1.0, box.width), kLineHeight);
    line->setPosition(text.x() + box.x, text.y() + box.y + box.height);
    line->setColor(text.color());
}

void StockListItemRenderer::commitData() {
    followOwner();
    const auto* item = dataAs<StockListItem>();
    TextField &name = *texts_[0], &price = *texts_[1], &change = *texts_[2], &amount = *texts_[3],
              &bought = *texts_[4];
    if (!item) {
        for (auto& text : texts_) text->setText("");
        return;
    }
    const bool stopped = isStopped(*item);
    // The colour for fields that only show a dash: grey when trading is stopped, white otherwise.
    const uint32_t greyOrPlain = stopped ? STOPPED_COLOR : PLAIN_COLOR;
    setName("stockRow" + std::to_string(index()));
    name.setText(item->name);

    bool nameLinked = false;
    // The price decides how the name looks: with a price it is a link, even on a stopped row; with
    // "-" it takes the grey or plain colour.
    if (item->price != "-") {
        price.setText(NumberFormat::style1(LooseNumber::toInt64(item->price)));
        price.setColor(PLAIN_COLOR);
        name.setColor(LINK_COLOR);
        nameLinked = true;
    } else {
        price.setText("-");
        name.setColor(greyOrPlain);
        price.setColor(greyOrPlain);
    }

    if (item->change != "-") {
        const int64_t value = LooseNumber::toInt64(item->change);
        // Zero counts as a rise. The arrow replaces the sign, so -250 is written as "▼" before
        // 250.
        change.setText(value >= 0 ? "▲" + NumberFormat::style1(value)
                                  : "▼" + NumberFormat::style1(-value));
        change.setColor(value >= 0 ? RISE_COLOR : FALL_COLOR);
    } else {
        change.setText("-");
        change.setColor(greyOrPlain);
    }

    // This one condition drives the share count, the sell button and the count's underline, so
    // they appear together.
    const bool holds = LooseNumber::toInt64(item->boughtAmount) > 0;
    if (holds) {
        amount.setText("#" + item->boughtAmount);
        amount.setColor(PLAIN_COLOR);
    } else {
        amount.setText("-");
        amount.setColor(greyOrPlain);
    }
    show(*sellBtn_, *this, holds);

    const int64_t paid = LooseNumber::toInt64(item->boughtPrice);
    if (paid > 0) {
        bought.setText(NumberFormat::style1(paid));
        // The total row keeps the plain colour even when stopped.
        bought.setColor(!item->isTotalStock && stopped ? STOPPED_COLOR : PLAIN_COLOR);
    } else {
        bought.setText("-");
        bought.setColor(PLAIN_COLOR);
    }

    // False only for an own-stock row that is not the total.
    const bool linksDetail = item->isTotalStock || !item->isOwnStock;
    show(*nameBtn_, *this, linksDetail);
    if (linksDetail) {
        // Overrides the colour chosen above: the total's count looks like a link, while on the
        // rows without a detail link it falls back to grey or plain.
        if (item->isTotalStock) amount.setColor(LINK_COLOR);
    } else {
        amount.setColor(greyOrPlain);
    }
    // Last, because the lines take over the final texts and colours.
    underline(nameLine_, name, nameLinked);
    underline(amountLine_, amount, holds);
}

void StockListItemRenderer::onButton(Event& event) {
    // The row speaks for its buttons; the window's own buttons hear nothing of them.
    event.stopPropagation();
    const auto* item = dataAs<StockListItem>();
    // During a scroll the tap ends here, already kept from bubbling further.
    if (!item || touchPointID_ < 0) return;
    // The detail event carries only the uid, the sell events the whole item. Both bubble, so a
    // listener further up hears them without knowing the row; isTotalStock chooses between selling
    // all and selling each.
    if (event.target() == nameBtn_.get())
        dispatchEventWith(StockList::COMPANY_DETAIL, true, item->uid);
    else
        dispatchEventWith(item->isTotalStock ? StockList::SELL_ALL : StockList::SELL_EACH, true,
                          *item);
}

}  // namespace game
