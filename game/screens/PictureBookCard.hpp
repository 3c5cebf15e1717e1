#pragma once
// The staff book's card: a collected member's card over the book, on a veil of the whole stage
// and a dark block over the play area. Its close button hands it back to the game.
#include <functional>
#include <string>

#include "game/sound/GameSounds.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class PictureBookCard : public platform::display::Sprite {
public:
    // What the card sets off outside its own room.
    struct Wiring {
        // The card is done with: the game takes it down.
        std::function<void()> close;
    };
    // The stage it covers, the play area's top and foot, and the card's top.
    struct Layout {
        double stageWidth = 0;
        double stageHeight = 0;
        double playTop = 0;
        double playBottom = 0;
        double cardTop = 0;
    };

    PictureBookCard(const std::string& staffId, const Layout& layout, GameSounds& sounds,
                    Wiring wiring);

    const char* kind() const override { return "PictureBookCard"; }

private:
    GameSounds& sounds_;
    const Wiring wiring_;
};

}  // namespace game::screens
