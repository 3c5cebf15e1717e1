#pragma once
// A balance the server's answer carries, into the player's record and its figure on the bar; an
// answer without the field leaves both as they are.
#include "game/net/ServerAnswer.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/ServerText.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/TextField.hpp"

namespace game::screens {

void takeAnswerBalance(PlayerState& player, const ServerAnswer& answer, const char* field,
                       const platform::core::Ref<platform::display::TextField>& shown,
                       ServerText PlayerState::*balance);

}  // namespace game::screens
