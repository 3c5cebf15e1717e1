// The staff book's card in the game: selecting a collected member's cell opens his card over
// the book; closing it clears the selection, so that the same cell opens it again.
#include "game/screens/PictureBookCard.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/grid/PictureBookItem.hpp"
#include "game/view/grid/PictureBookStaffPopup.hpp"
#include "platform/display/Stage.hpp"

namespace game {

void Main::onChangePictureBooklist(int32_t selectedIndex) {
    const auto& book = gridWindow ? gridWindow->page().pictureBookList : nullptr;
    if (selectedIndex < 0 || !book) return;
    // One card at a time; one that a logout took down is forgotten.
    if (pictureBookCard && ModalStack::isOpen(pictureBookCard.get())) return;
    pictureBookCard = nullptr;
    const std::any* selected = book->selectedItem();
    const auto* item = selected ? std::any_cast<PictureBookItem>(selected) : nullptr;
    // A silhouette stays selected and opens nothing.
    if (!item || !item->isEnabled) return;

    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    screens::PictureBookCard::Layout layout;
    layout.stageWidth = onStage ? onStage->stageWidth() : AppSettings::width;
    layout.stageHeight = onStage ? onStage->stageHeight() : AppSettings::height;
    layout.playTop = playLayout.topbarHeight;
    layout.playBottom = playLayout.gamerScreenHeight.value_or(layout.stageHeight);
    layout.cardTop =
        playLayout.getPosYtoCenter(static_cast<int32_t>(PictureBookStaffPopup::PANEL_HEIGHT));
    pictureBookCard = platform::core::makeRef<screens::PictureBookCard>(
        item->id, layout, sounds,
        screens::PictureBookCard::Wiring{[this] { closePictureBookCard(); }});
    ModalStack::open(pictureBookCard, onStage, ModalStack::Veil::Own);
}

void Main::closePictureBookCard() {
    if (!pictureBookCard) return;
    const auto card = std::move(pictureBookCard);
    // The list answers with another "change", which finds no selection.
    if (gridWindow && gridWindow->page().pictureBookList)
        gridWindow->page().pictureBookList->setSelectedIndex(-1);
    ModalStack::close(card.get());
    card->removeFromParent();
    card->dispose();
}

}  // namespace game
