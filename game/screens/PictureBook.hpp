#pragma once
// The staff book's selection in the game: a collected member's cell opens his card over the
// book; a silhouette opens nothing. Closing the card clears the selection, so that the same
// cell opens it again.
#include <cstdint>
#include <functional>

#include "game/screens/PictureBookCard.hpp"
#include "game/sound/GameSounds.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/List.hpp"

namespace game::screens {

class PictureBook : public platform::core::RefCounted {
public:
    // What the book's card needs of the game.
    struct Wiring {
        std::function<platform::display::Stage*()> stage;
        // The book's list while the more-menu shows it, else none.
        std::function<platform::ui::List*()> bookList;
        // The play area's top and foot (the foot given the stage's height), and the card's top.
        std::function<double()> playTop;
        std::function<double(double stageHeight)> playBottom;
        std::function<double()> cardTop;
    };

    PictureBook(GameSounds& sounds, Wiring wiring);

    void onChangePictureBooklist(int32_t selectedIndex);
    void closePictureBookCard();
    // The session is over: the card is not shown again.
    void forget();

    // The card while it is up.
    platform::core::Ref<PictureBookCard> pictureBookCard;

private:
    GameSounds& sounds_;
    const Wiring wiring_;
};

}  // namespace game::screens
