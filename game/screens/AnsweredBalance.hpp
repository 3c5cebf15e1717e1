#pragma once
// A balance an answer of the server sends: into the player's record and onto the figure that
// shows it, if any. A field the answer leaves out changes neither.
#include "game/net/ServerAnswer.hpp"
#include "game/state/PlayerState.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/TextField.hpp"

namespace game::screens {

inline void takeBalance(const ServerAnswer& answer, const char* field, PlayerState* player,
                        ServerText PlayerState::*balance,
                        const platform::core::Ref<platform::display::TextField>& shown) {
    if (!answer.has(field)) return;
    if (player) player->*balance = answer.text(field);
    if (shown) shown->setText(NumberFormat::style1(answer.number(field).value_or(0)));
}

}  // namespace game::screens
