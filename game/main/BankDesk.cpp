// The bank's place in the game: it hands the game its quests, bill rain and rating box.
#include "game/screens/BankDesk.hpp"
#include "game/Main.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/RatingPrompt.hpp"

namespace game {

template <>
platform::core::Ref<screens::BankDesk> Main::make<screens::BankDesk>() {
    screens::BankDesk::Wiring wiring;
    wiring.productAsked = [this](const std::string& quest) { questChecks.checkOtherQuest(quest); };
    wiring.billRain = [this](int64_t money) { moneyRain->createBillArt(money); };
    wiring.ratingBox = [this] { ratingPrompt->checkShowRatingBox(); };
    return platform::core::makeRef<screens::BankDesk>(
        screens::BankDesk::Game{*this, player, xmlData, playLayout.topbarHeight,
                                playLayout.gamerScreenHeight},
        dialogs, topBar, std::move(wiring));
}

}  // namespace game
