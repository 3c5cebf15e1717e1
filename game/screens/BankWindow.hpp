#pragma once
// The bank window: the loan, the deposit and the investment at the player's own levels, each
// free, running or over, with their requests and every answer. The server decides the amounts,
// the terms and the levels; the window sends its rows' amounts and shows what comes back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/app/tables/BankRules.hpp"
#include "game/bank/Bank.hpp"
#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/bank/BankProductRow.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class BankWindow : public platform::display::Sprite {
public:
    // Question types whose Yes the game hands back to `finishWithCubes`.
    static constexpr int32_t FINISH_DEPOSIT_QUESTION = 10;
    static constexpr int32_t FINISH_INVEST_QUESTION = 20;

    // What the window sets off outside its own room.
    struct Wiring {
        // A product was asked for, by its quest name.
        std::function<void(const std::string&)> productAsked;
        // A product's term has run out or was ended with cubes: the game reports it.
        std::function<void(int32_t productNum)> productDue;
        // Money collected: the notes fall; then, with the window drawn again, the rating box may
        // ask.
        std::function<void(int64_t money)> billRain;
        std::function<void()> ratingBox;
    };
    // Where the window lies: under the top bar, down to the foot of the screen.
    struct Layout {
        double top = 0;
        double height = 0;
    };

    BankWindow(PlayerState& player, const IXmlData& tables, Dialogs& dialogs, TopBar& topBar,
               Layout layout, Wiring wiring);

    // Each second: the running terms count down, and one that has run out is reported.
    void tick();
    // The Yes of a finish-now question: cubes end the product's term.
    void finishWithCubes(int32_t productNum, int32_t cubeNum);

    // The rows by product - 1, and the list that scrolls them.
    const std::array<platform::core::Ref<BankProductRow>, Bank::PRODUCTS>& productRows() const {
        return rows_;
    }
    const platform::core::Ref<platform::ui::ScrollContainer>& scrollContainer() const {
        return scroll_;
    }

    const char* kind() const override { return "BankWindow"; }

private:
    void build();
    // The window again from the player's record, after a product closed.
    void redraw();
    void onTap(platform::display::Event& e);
    void request(int32_t productNum, int64_t money);
    void repayLoan(int64_t payment);
    void collect(int32_t productNum, int64_t rewardMoney);
    void askFinishNow(int32_t productNum);
    // The player's money as the answer gives it, in the record and on the bar.
    void takeMoney(const ServerAnswer& answer);
    void showStandingOf(int32_t productNum);

    PlayerState& player_;
    const IXmlData& tables_;
    Dialogs& dialogs_;
    TopBar& topBar_;
    const Layout layout_;
    const Wiring wiring_;
    platform::core::Ref<platform::display::Quad> backdrop_;
    platform::core::Ref<platform::ui::ScrollContainer> scroll_;
    std::array<platform::core::Ref<BankProductRow>, Bank::PRODUCTS> rows_;
    // The amounts the buttons send are those of the rows as the window was built.
    std::array<BankRules::Product, Bank::PRODUCTS> products_;
};

}  // namespace game::screens
