// The bank window: the loan, the deposit and the investment at the player's own levels, each
// free, running or over, with their requests and every answer. The server decides the amounts,
// the terms and the levels; the window sends its rows' amounts and shows what comes back.
#include <array>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/CountdownText.hpp"
#include "platform/display/Image.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::DisplayObject;
using platform::display::Event;

namespace {

constexpr double kRowX = 20;
constexpr double kFirstRowY = 30;
constexpr double kRowStep = 300;
constexpr double kSpacerBelowLastRow = 500;
constexpr int32_t kDone = 1;
constexpr int32_t kShort = 2;
constexpr int32_t kFinishDepositQuestion = 10;
constexpr int32_t kFinishInvestQuestion = 20;

// A product's texts and what the window calls it, by product - 1.
struct ProductKeys {
    const char* quest;
    const char* name;
    const char* amount;
    const char* term;
    const char* payback;
    const char* amountDue;
};
constexpr std::array<ProductKeys, Bank::PRODUCTS> kKeys{{
    {"loan", "BANK_LOAN", "BANK_AVAIL_LOAN", "BANK_LOAN_DUE", "BANK_LOAN_PAYBACK_MONEY",
     "BANK_LOAN_REMAIN_MONEY"},
    {"deposit", "BANK_DEPOSIT", "BANK_AVAIL_DEPOSIT", "BANK_DEPOSIT_DUE",
     "BANK_DEPOSIT_PAYBACK_MONEY", "BANK_DEPOSIT_REMAIN_MONEY"},
    {"invest", "BANK_INVEST", "BANK_AVAIL_INVEST", "BANK_INVEST_DUE", "BANK_INVEST_PAYBACK_MONEY",
     "BANK_INVEST_REMAIN_MONEY"},
}};

const ProductKeys& keysOf(int32_t productNum) {
    return kKeys[static_cast<size_t>(productNum - 1)];
}

BankProductRow::Lines linesOf(int32_t productNum, const BankRules::Product& row) {
    const ProductKeys& keys = keysOf(productNum);
    const auto& text = Root::SYS_TXT;
    // The loan is repaid within its term; a deposit or investment matures after it.
    const char* termEnd = productNum == BankRules::LOAN ? "BANK_LOAN_WITHIN" : "BANK_TIME_AFTER";
    return {text[keys.name] + row.title,
            text[keys.amount] + Main::numberFormat(row.money),
            text["BANK_INTEREST_RATE"] + LooseNumber::format(row.rate) + "%",
            text[keys.term] + CountdownText::secondToHour(row.requiredTime) + text[termEnd],
            text[keys.payback] + Main::numberFormat(row.result),
            text[keys.amountDue] + Main::numberFormat(row.result)};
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
    return productNum >= BankRules::LOAN && productNum <= BankRules::INVEST;
}

}  // namespace

void Main::drawBankWindow() {
    if (!player || !xmlData) return;
    const double top = topbarHeight;
    const double height = gamerScreenHeight.value_or(AppSettings::height) - top;
    bankQuad = makeRef<platform::display::Quad>(kStageWidth, height, 0xFFFFFF);
    bankQuad->setName("bankQuad");
    bankQuad->setY(top);
    addChild(bankQuad);
    bankScrollContainer = makeRef<platform::ui::ScrollContainer>(kStageWidth, height);
    bankScrollContainer->setName("bankScrollContainer");
    bankScrollContainer->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    bankScrollContainer->setY(top);
    addChild(bankScrollContainer);
    auto& list = bankScrollContainer->content();

    // The amounts the buttons send are those of the rows as the window was built.
    std::array<BankRules::Product, Bank::PRODUCTS> products;
    const PlayerState& gamer = *player;
    for (int32_t p = BankRules::LOAN; p <= BankRules::INVEST; ++p) {
        const Bank::Standing s = Bank::standing(*xmlData, gamer, p, Session::timeStampFromServer);
        products[static_cast<size_t>(p - 1)] = s.product;
        auto row = makeRef<BankProductRow>(p, linesOf(p, s.product));
        row->setPosition(kRowX, kFirstRowY + kRowStep * (p - 1));
        showStanding(*row, s);
        list.addChild(row);
        bankProductRows[static_cast<size_t>(p - 1)] = row;
    }
    auto spacer = makeRef<platform::display::Image>(Root::texture("floorTransBtn"));
    spacer->setName("floorTransBtn");
    spacer->setPosition(kRowX, kFirstRowY + kRowStep * (Bank::PRODUCTS - 1) + kSpacerBelowLastRow);
    spacer->setTouchable(false);
    list.addChild(spacer);

    bankScrollContainer->addEventListener(Event::TRIGGERED, [this, products](Event& e) {
        const auto* target = e.target();
        for (const auto& row : bankProductRows) {
            if (!row || !target) continue;
            const int32_t p = row->productNum;
            const BankRules::Product& product = products[static_cast<size_t>(p - 1)];
            if (target == row->requestBtn.get()) {
                // Counted as asked for, whatever the server answers.
                checkOtherQuest(keysOf(p).quest);
                requestBankProduct(p, product.money);
            } else if (target == row->repayBtn.get()) {
                repayBankLoan(product.result);
            } else if (target == row->getBtn.get()) {
                collectBankProduct(p, product.result);
            } else if (target == row->completeBtn.get()) {
                askBankFinishNow(p);
            }
        }
    });
}

void Main::updateBankData() {
    if (!player || !xmlData) return;
    for (int32_t p = BankRules::LOAN; p <= BankRules::INVEST; ++p) {
        const Bank::Standing s = Bank::standing(*xmlData, *player, p, Session::timeStampFromServer);
        if (s.state == Bank::State::Free) continue;
        if (const auto& row = bankProductRows[static_cast<size_t>(p - 1)]) showStanding(*row, s);
        if (s.isDue) bankProductComplete(p);
    }
}

void Main::requestBankProduct(int32_t productNum, int64_t money) {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    Root::showBusyIndicator(true);
    Root::netManager->bankProductStartTime(
        *Session::userData, productNum, static_cast<double>(money),
        [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m || !m->player) return;
            const auto time = Bank::serverTime(answer);
            if (time) Session::timeStampFromServer = *time;
            if (answer.equals("success", kShort)) {
                m->alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
                return;
            }
            const int32_t kind = answer.toInt("bankProductKind");
            if (!answer.equals("success", kDone) || !isProduct(kind)) return;
            m->takeBankMoney(answer);
            Bank::markStarted(*m->player, kind, time.value_or(Session::timeStampFromServer));
            // The row turns to its running term in place.
            if (const auto& row = m->bankProductRows[static_cast<size_t>(kind - 1)])
                showStanding(*row, Bank::standing(*m->xmlData, *m->player, kind,
                                                  Session::timeStampFromServer));
        });
}

void Main::repayBankLoan(int64_t payment) {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    Root::showBusyIndicator(true);
    Root::netManager->bankProductRepay(
        *Session::userData, BankRules::LOAN, static_cast<double>(payment),
        [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m || !m->player) return;
            if (answer.equals("success", kShort)) {
                m->alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY_LOAN"]);
                return;
            }
            if (!answer.equals("success", kDone)) return;
            if (const auto time = Bank::serverTime(answer)) Session::timeStampFromServer = *time;
            m->takeBankMoney(answer);
            if (answer.toInt("bankProductKind") != BankRules::LOAN) return;
            Bank::markClosed(*m->player, BankRules::LOAN, answer.toInt("bankLoanLevel"));
            m->redrawBankWindow();
        });
}

void Main::collectBankProduct(int32_t productNum, int64_t rewardMoney) {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    auto onAnswer = [self, productNum, rewardMoney](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        Main* m = self.get();
        if (!m || !m->player) return;
        if (const auto time = Bank::serverTime(answer)) Session::timeStampFromServer = *time;
        if (answer.equals("success", kShort)) {
            m->alert(Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
            return;
        }
        if (!answer.equals("success", kDone)) return;
        m->takeBankMoney(answer);
        m->createBillArt(rewardMoney);
        const char* level =
            productNum == BankRules::DEPOSIT ? "bankDepositLevel" : "bankInvestLevel";
        Bank::markClosed(*m->player, productNum, answer.toInt(level));
        m->redrawBankWindow();
        m->checkShowRatingBox();
    };
    Root::showBusyIndicator(true);
    if (productNum == BankRules::DEPOSIT)
        Root::netManager->getDepositRewardMoney(
            *Session::userData, static_cast<double>(rewardMoney), std::move(onAnswer));
    else
        Root::netManager->getInvestRewardMoney(*Session::userData, static_cast<double>(rewardMoney),
                                               std::move(onAnswer));
}

void Main::askBankFinishNow(int32_t productNum) {
    if (!player || !xmlData) return;
    const auto cubes =
        Bank::finishNowCubes(*xmlData, *player, productNum, Session::timeStampFromServer);
    if (!cubes) return;
    const bool deposit = productNum == BankRules::DEPOSIT;
    alertQuestion(
        Root::SYS_TXT["CUBE"] + " " + std::to_string(*cubes) +
            Root::SYS_TXT[deposit ? "ALERT_Q_CUBE_IMM_DEPOSIT" : "ALERT_Q_CUBE_IMM_INVEST"],
        deposit ? kFinishDepositQuestion : kFinishInvestQuestion, *cubes);
}

void Main::useCubeForDeposit(int32_t cubeNum) {
    finishBankProductWithCubes(BankRules::DEPOSIT, cubeNum);
}

void Main::useCubeForInvest(int32_t cubeNum) {
    finishBankProductWithCubes(BankRules::INVEST, cubeNum);
}

// The cubes only end the term; the player then collects in the window.
void Main::finishBankProductWithCubes(int32_t productNum, int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    auto onAnswer = [self, productNum](const ServerAnswer& answer) {
        Main* m = self.get();
        if (m && answer.equals("success", kDone)) {
            if (m->player) m->player->cube = answer.text("gamerCube");
            if (m->topBar.cubeNumText)
                m->topBar.cubeNumText->setText(numberFormat(answer.text("gamerCube")));
            m->bankProductComplete(productNum);
        } else if (m && answer.equals("success", kShort)) {
            m->alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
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

void Main::takeBankMoney(const ServerAnswer& answer) {
    if (!player || !answer.has("gamerMoney")) return;
    player->money = answer.text("gamerMoney");
    if (topBar.moneyNumText) topBar.moneyNumText->setText(numberFormat(answer.text("gamerMoney")));
}

void Main::redrawBankWindow() {
    if (windowRouter.current() != BANK_WINDOW) return;
    windowRouter.takeDown();
    drawBankWindow();
    windowRouter.setCurrent(BANK_WINDOW);
}

}  // namespace game
