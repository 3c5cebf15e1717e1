// The top bar's balances rewritten from the player's record after a change made elsewhere.
#include "game/Main.hpp"
#include "game/net/LooseNumber.hpp"

namespace game {

void Main::refreshTopbarText() {
    if (!player) return;
    const PlayerState& gamer = *player;
    auto write = [](const TextRef& field, const ServerText& value) {
        if (field) field->setText(numberFormat(LooseNumber::parse(value.value_or("")).value_or(0)));
    };
    write(moneyNumText, gamer.money);
    write(cubeNumText, gamer.cube);
    write(fameNumText, gamer.fame);
    refreshGamerLevel();
}

}  // namespace game
