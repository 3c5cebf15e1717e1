/*
 * Copies one balance from an answer into the player member the caller points to, and shows it
 * formatted, as 0 when it does not read as a number.
 */
#include "game/screens/AnswerBalance.hpp"

#include "game/utils/NumberFormat.hpp"

namespace game::screens {

void takeAnswerBalance(PlayerState& player, const ServerAnswer& answer, const char* field,
                       const platform::core::Ref<platform::display::TextField>& shown,
                       ServerText PlayerState::*balance) {
    if (!answer.has(field)) return;
    player.*balance = answer.text(field);
    if (shown) shown->setText(NumberFormat::style1(answer.number(field).value_or(0)));
}

}  // namespace game::screens
