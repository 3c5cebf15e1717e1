// The bank window's place in the game: it opens under the top bar, hears the clock's second
// and the finish-now questions' Yes, and hands the game its reports, quests and bill rain.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"

namespace game {

void Main::drawBankWindow() {
    if (!player || !xmlData) return;
    const double top = topbarHeight;
    const double height = gamerScreenHeight.value_or(AppSettings::height) - top;
    screens::BankWindow::Wiring wiring;
    wiring.productAsked = [this](const std::string& quest) { checkOtherQuest(quest); };
    wiring.productDue = [this](int32_t productNum) { bankProductComplete(productNum); };
    wiring.billRain = [this](int64_t money) { createBillArt(money); };
    wiring.ratingBox = [this] { ratingPrompt->checkShowRatingBox(); };
    bankWindow = platform::core::makeRef<screens::BankWindow>(
        *player, *xmlData, dialogs, topBar, screens::BankWindow::Layout{top, height},
        std::move(wiring));
    addChild(bankWindow);
}

void Main::updateBankData() {
    if (bankWindow) bankWindow->tick();
}

void Main::useCubeForDeposit(int32_t cubeNum) {
    if (bankWindow) bankWindow->finishWithCubes(BankRules::DEPOSIT, cubeNum);
}

void Main::useCubeForInvest(int32_t cubeNum) {
    if (bankWindow) bankWindow->finishWithCubes(BankRules::INVEST, cubeNum);
}

}  // namespace game
