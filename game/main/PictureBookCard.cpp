// The staff book's card wiring: the book is the more-menu's, the play area the game's.
#include "game/Main.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/PictureBook.hpp"
#include "game/view/grid/PictureBookStaffPopup.hpp"

namespace game {

// Builds the staff book with hooks that read the stage, the list and the play area's edges when
// called, so a menu opened or a layout changed after construction is still seen.
template <>
platform::core::Ref<screens::PictureBook> Main::make<screens::PictureBook>() {
    screens::PictureBook::Wiring wiring;
    wiring.stage = [this] { return stage(); };
    // Null while the more-menu has no window, so the caller must check before using the list.
    wiring.bookList = [this]() -> platform::ui::List* {
        return moreMenu->gridWindow ? moreMenu->gridWindow->page().pictureBookList.get() : nullptr;
    };
    wiring.playTop = [this] { return static_cast<double>(playLayout.topbarHeight); };
    // With no gamerScreenHeight set, the stage height passed in comes back, so 1136 gives 1136.
    wiring.playBottom = [this](double stageHeight) {
        return playLayout.gamerScreenHeight.value_or(stageHeight);
    };
    wiring.cardTop = [this] {
        return static_cast<double>(
            playLayout.getPosYtoCenter(static_cast<int32_t>(PictureBookStaffPopup::PANEL_HEIGHT)));
    };
    return platform::core::makeRef<screens::PictureBook>(sounds, std::move(wiring));
}

}  // namespace game
