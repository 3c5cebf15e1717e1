/*
 * Shows one row for each bank product and turns taps on its buttons into server requests.
 * Bank::standing works out each row from the tables, the player's record and the server time in
 * Session, so an accepted answer must update that record before anything is redrawn. The tick
 * refreshes products in use and passes an ended term to the productDue callback. Answers hold the
 * window weakly, because it may be closed while a request is out.
 */
#include "game/screens/BankWindow.hpp"

#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/CountdownText.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/display/Image.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;
using platform::display::Event;

namespace {

constexpr double kRowX = 20;
constexpr double kFirstRowY = 30;
constexpr double kRowStep = 300;
constexpr double kSpacerBelowLastRow = 500;
// Values of an answer's `success` field: 1 is accepted, 2 is a refusal that the window explains to
// the player.
constexpr int32_t kDone = 1;
constexpr int32_t kShort = 2;

// A product's texts and what the window calls it, by product - 1.
struct ProductKeys {
    // Handed to productAsked; the other members are keys into Root::SYS_TXT.
    const char* quest;
    const char* name;
    const char* amount;
    const char* term;
    const char* payback;
    const char* amountDue;
};
// Must stay in the order of the product numbers, loan, deposit, investment, because indexOf is the
// only link between the two.
constexpr std::array<ProductKeys, Bank::PRODUCTS> kKeys{{
    {"loan", "BANK_LOAN", "BANK_AVAIL_LOAN", "BANK_LOAN_DUE", "BANK_LOAN_PAYBACK_MONEY",
     "BANK_LOAN_REMAIN_MONEY"},
    {"deposit", "BANK_DEPOSIT", "BANK_AVAIL_DEPOSIT", "BANK_DEPOSIT_DUE",
     "BANK_DEPOSIT_PAYBACK_MONEY", "BANK_DEPOSIT_REMAIN_MONEY"},
    {"invest", "BANK_INVEST", "BANK_AVAIL_INVEST", "BANK_INVEST_DUE", "BANK_INVEST_PAYBACK_MONEY",
     "BANK_INVEST_REMAIN_MONEY"},
}};

// Holds for product numbers 1 to 3. A 0 would wrap round to a huge index, so a number taken from
// an answer has to pass isProduct first.
size_t indexOf(int32_t productNum) {
    return static_cast<size_t>(productNum - 1);
}

// A template because it formats both the tables' numbers and the text values of an answer.
template <typename Number>
std::string money(Number number) {
    return NumberFormat::style1(number);
}

BankProductRow::Lines linesOf(int32_t productNum, const BankRules::Product& row) {
    const ProductKeys& keys = kKeys[indexOf(productNum)];
    const auto& text = Root::SYS_TXT;
    // The loan is repaid within its term; a deposit or investment matures after it.
    const char* termEnd = productNum == BankRules::LOAN ? "BANK_LOAN_WITHIN" : "BANK_TIME_AFTER";
    // Filled by position, so the order must follow the members of Lines. The last two lines carry
    // the same figure, row.result, under different labels.
    return {text[keys.name] + row.title,
            text[keys.amount] + money(row.money),
            text["BANK_INTEREST_RATE"] + LooseNumber::format(row.rate) + "%",
            text[keys.term] + CountdownText::secondToHour(row.requiredTime) + text[termEnd],
            text[keys.payback] + money(row.result),
            text[keys.amountDue] + money(row.result)};
}

// What a row shows of its product's standing: the offer, the countdown and gauge of a running
// term, the collect button of a matured one, or an overdue loan's extra interest.
void showStanding(BankProductRow& row, const Bank::Standing& s) {
    using Shown = BankProductRow::Shown;
    switch (s.state) {
        case Bank::State::Free:
            row.show(Shown::Offer, "", 0, false);
            break;
        case Bank::State::Running:
            row.show(Shown::Running,
                     CountdownText::secondToHour(static_cast<int32_t>(s.remainingTime)),
                     s.gaugeWidth, true);
            break;
        case Bank::State::Over:
            // Only the loan has a penalty to show; its percentage follows from the level of the
            // loan held. A matured deposit or investment shows a countdown of zero instead.
            if (s.productNum == BankRules::LOAN)
                row.show(Shown::Over,
                         Root::SYS_TXT["BANK_LOAN_EXTRA"] +
                             std::to_string(BankRules::overduePercent(s.holding.level)) + "%)",
                         0, false);
            else
                row.show(Shown::Over, CountdownText::secondToHour(0), 0, true);
            break;
    }
}

bool isProduct(int32_t productNum) {
    // Works as a range test because the three product numbers are consecutive.
    return productNum >= BankRules::LOAN && productNum <= BankRules::INVEST;
}

}  // namespace

BankWindow::BankWindow(PlayerState& player, const IXmlData& tables, Dialogs& dialogs,
                       TopBar& topBar, Layout layout, Wiring wiring)
    : player_(player),
      tables_(tables),
      dialogs_(dialogs),
      topBar_(topBar),
      layout_(layout),
      wiring_(std::move(wiring)) {
    setName("bankWindow");
    build();
}

void BankWindow::build() {
    backdrop_ = makeRef<platform::display::Quad>(kStageWidth, layout_.height, 0xFFFFFF);
    backdrop_->setName("bankQuad");
    backdrop_->setY(layout_.top);
    // Added before the scroll container so that it lies beneath the rows.
    addChild(backdrop_);
    scroll_ = makeRef<platform::ui::ScrollContainer>(kStageWidth, layout_.height);
    scroll_->setName("bankScrollContainer");
    scroll_->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    scroll_->setY(layout_.top);
    addChild(scroll_);
    auto& list = scroll_->content();

    for (int32_t p = BankRules::LOAN; p <= BankRules::INVEST; ++p) {
        const Bank::Standing s = Bank::standing(tables_, player_, p, Session::timeStampFromServer);
        // Kept so that a tap sends the amounts the row was built with. Only build fills these;
        // neither tick nor showStandingOf renews them.
        products_[indexOf(p)] = s.product;
        auto row = makeRef<BankProductRow>(p, linesOf(p, s.product));
        // The rows start at y 30, 330 and 630.
        row->setPosition(kRowX, kFirstRowY + kRowStep * (p - 1));
        showStanding(*row, s);
        list.addChild(row);
        rows_[indexOf(p)] = row;
    }
    // Sits at 30 + 300 x 2 + 500 = 1130, well below the last row, so the list's content reaches
    // past it. It takes no touches.
    auto spacer = makeRef<platform::display::Image>(Root::texture("floorTransBtn"));
    spacer->setName("floorTransBtn");
    spacer->setPosition(kRowX, kFirstRowY + kRowStep * (Bank::PRODUCTS - 1) + kSpacerBelowLastRow);
    spacer->setTouchable(false);
    list.addChild(spacer);

    // One listener serves the buttons of all rows; onTap tells them apart by the event's target,
    // so a new row needs no wiring of its own.
    scroll_->addEventListener(Event::TRIGGERED, [this](Event& e) { onTap(e); });
}

void BankWindow::redraw() {
    // build makes a new container with its own listener, so the old one is unhooked before it
    // goes. The scroll position is not carried over.
    scroll_->removeEventListeners();
    removeChildren(0, -1, true);
    rows_ = {};
    build();
}

void BankWindow::onTap(Event& e) {
    const auto* target = e.target();
    if (!target) return;
    // Buttons are matched by identity, so a tap on anything else in the list passes through the
    // loop without effect.
    for (const auto& row : rows_) {
        const int32_t p = row->productNum;
        const BankRules::Product& product = products_[indexOf(p)];
        if (target == row->requestBtn.get()) {
            // Counted as asked for, whatever the server answers.
            if (wiring_.productAsked) wiring_.productAsked(kKeys[indexOf(p)].quest);
            request(p, product.money);
        } else if (target == row->repayBtn.get()) {
            repayLoan(product.result);
        } else if (target == row->getBtn.get()) {
            collect(p, product.result);
        } else if (target == row->completeBtn.get()) {
            askFinishNow(p);
        }
    }
}

void BankWindow::tick() {
    for (int32_t p = BankRules::LOAN; p <= BankRules::INVEST; ++p) {
        const Bank::Standing s = Bank::standing(tables_, player_, p, Session::timeStampFromServer);
        // A free product has no countdown, so its row keeps what was last drawn.
        if (s.state == Bank::State::Free) continue;
        showStanding(*rows_[indexOf(p)], s);
        // No note is kept here of terms already passed on, so the receiver must cope with a call
        // on every tick; BankDesk does so through beginReport.
        if (s.isDue && wiring_.productDue) wiring_.productDue(p);
    }
}

// Refreshes one row's standing without rebuilding it, so its texts and the scroll position stay.
// That is enough when a term starts, but not when a product closes and the offer may change.
void BankWindow::showStandingOf(int32_t productNum) {
    showStanding(*rows_[indexOf(productNum)],
                 Bank::standing(tables_, player_, productNum, Session::timeStampFromServer));
}

void BankWindow::request(int32_t productNum, int64_t amount) {
    if (!Root::netManager || !Session::userData) return;
    Weak<BankWindow> self(this);
    Root::showBusyIndicator(true);
    Root::netManager->bankProductStartTime(
        *Session::userData, productNum, static_cast<double>(amount),
        [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            BankWindow* w = self.get();
            if (!w) return;
            const auto time = Bank::serverTime(answer);
            // Taken before the result is looked at, so a refusal also brings the clock up to date.
            if (time) Session::timeStampFromServer = *time;
            if (answer.equals("success", kShort)) {
                w->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
                return;
            }
            const int32_t kind = answer.toInt("bankProductKind");
            // The kind comes from the answer and is used as an index below, hence the range test.
            if (!answer.equals("success", kDone) || !isProduct(kind)) return;
            w->takeMoney(answer);
            // The term counts from the answer's own time, or from the last known server time if it
            // carries none. This has to precede the row's refresh, which reads the mark back from
            // the player's record.
            Bank::markStarted(w->player_, kind, time.value_or(Session::timeStampFromServer));
            // The row turns to its running term in place.
            w->showStandingOf(kind);
        });
}

void BankWindow::repayLoan(int64_t payment) {
    if (!Root::netManager || !Session::userData) return;
    Weak<BankWindow> self(this);
    Root::showBusyIndicator(true);
    Root::netManager->bankProductRepay(
        *Session::userData, BankRules::LOAN, static_cast<double>(payment),
        [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            BankWindow* w = self.get();
            if (!w) return;
            if (answer.equals("success", kShort)) {
                w->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY_LOAN"]);
                return;
            }
            if (!answer.equals("success", kDone)) return;
            if (const auto time = Bank::serverTime(answer)) Session::timeStampFromServer = *time;
            w->takeMoney(answer);
            // The balance has been taken by now, so the money follows the answer even when it
            // names another product; the loan then stays open.
            if (answer.toInt("bankProductKind") != BankRules::LOAN) return;
            Bank::markClosed(w->player_, BankRules::LOAN, answer.toInt("bankLoanLevel"));
            // A full rebuild, because the row's texts and the amounts in products_ are set only in
            // build, and closing the loan may have changed its level.
            w->redraw();
        });
}

void BankWindow::collect(int32_t productNum, int64_t rewardMoney) {
    if (!Root::netManager || !Session::userData) return;
    Weak<BankWindow> self(this);
    // One handler serves both requests; only the request and the level's field differ between
    // deposit and investment.
    auto onAnswer = [self, productNum, rewardMoney](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        BankWindow* w = self.get();
        if (!w) return;
        if (const auto time = Bank::serverTime(answer)) Session::timeStampFromServer = *time;
        if (answer.equals("success", kShort)) {
            w->dialogs_.alert(Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
            return;
        }
        if (!answer.equals("success", kDone)) return;
        w->takeMoney(answer);
        // Rains the sum that was asked for, not a figure from the answer.
        if (w->wiring_.billRain) w->wiring_.billRain(rewardMoney);
        // Any product but the deposit is treated as the investment, here and in the choice of
        // request below, so the loan must not be passed in.
        const char* level =
            productNum == BankRules::DEPOSIT ? "bankDepositLevel" : "bankInvestLevel";
        Bank::markClosed(w->player_, productNum, answer.toInt(level));
        w->redraw();
        // Comes after takeMoney, so a prompt that looks at the player's money finds the balance
        // this answer brought.
        if (w->wiring_.ratingBox) w->wiring_.ratingBox();
    };
    Root::showBusyIndicator(true);
    if (productNum == BankRules::DEPOSIT)
        Root::netManager->getDepositRewardMoney(
            *Session::userData, static_cast<double>(rewardMoney), std::move(onAnswer));
    else
        Root::netManager->getInvestRewardMoney(*Session::userData, static_cast<double>(rewardMoney),
                                               std::move(onAnswer));
}

void BankWindow::askFinishNow(int32_t productNum) {
    const auto cubes =
        Bank::finishNowCubes(tables_, player_, productNum, Session::timeStampFromServer);
    // Without a cube price there is nothing to offer, and no question appears.
    if (!cubes) return;
    const bool deposit = productNum == BankRules::DEPOSIT;
    Dialogs::Question question;
    question.type = deposit ? FINISH_DEPOSIT_QUESTION : FINISH_INVEST_QUESTION;
    // The price shown in the question travels with it, so both come from the same calculation.
    question.param = *cubes;
    dialogs_.alertQuestion(
        Root::SYS_TXT["CUBE"] + " " + std::to_string(*cubes) +
            Root::SYS_TXT[deposit ? "ALERT_Q_CUBE_IMM_DEPOSIT" : "ALERT_Q_CUBE_IMM_INVEST"],
        std::move(question));
}

// The cubes only end the term; the player then collects in the window.
void BankWindow::finishWithCubes(int32_t productNum, int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Weak<BankWindow> self(this);
    auto onAnswer = [self, productNum](const ServerAnswer& answer) {
        BankWindow* w = self.get();
        if (w && answer.equals("success", kDone)) {
            // The new cube count is the server's own figure, not a subtraction made here.
            w->player_.cube = answer.text("gamerCube");
            if (w->topBar_.cubeNumText)
                w->topBar_.cubeNumText->setText(money(answer.text("gamerCube")));
            // The product is not marked over here. The callback has the end of the term reported,
            // and in BankDesk the accepted report sets the mark, after which the next tick shows
            // the row as matured.
            if (w->wiring_.productDue) w->wiring_.productDue(productNum);
        } else if (w && answer.equals("success", kShort)) {
            w->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
        }
        // After the report has shown its own wait, so the screen never comes free in between.
        Root::showBusyIndicator(false);
    };
    Root::showBusyIndicator(true);
    if (productNum == BankRules::DEPOSIT)
        Root::netManager->useCubeForDeposit(*Session::userData, cubeNum, std::move(onAnswer));
    else
        Root::netManager->useCubeForInvest(*Session::userData, cubeNum, std::move(onAnswer));
}

void BankWindow::takeMoney(const ServerAnswer& answer) {
    // An answer without the field changes neither the record nor the bar, so a balance left out
    // does not blank the money.
    if (!answer.has("gamerMoney")) return;
    player_.money = answer.text("gamerMoney");
    if (topBar_.moneyNumText) topBar_.moneyNumText->setText(money(answer.text("gamerMoney")));
}

}  // namespace game::screens
