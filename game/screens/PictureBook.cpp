/*
 * Opens and closes the card of a member picked in the book's list. A selection leads to a
 * PictureBookCard laid out for the present stage and put on the modal stack, and the card's close
 * callback leads back here. pictureBookCard holds the open card and blocks a second one while the
 * stack still shows it.
 */
#include "game/screens/PictureBook.hpp"

#include "game/app/AppSettings.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/grid/PictureBookItem.hpp"

namespace game::screens {

PictureBook::PictureBook(GameSounds& sounds, Wiring wiring)
    : sounds_(sounds), wiring_(std::move(wiring)) {}

void PictureBook::onChangePictureBooklist(int32_t selectedIndex) {
    platform::ui::List* book = wiring_.bookList();
    if (selectedIndex < 0 || !book) return;
    // One card at a time; one that a logout took down is forgotten.
    if (pictureBookCard && ModalStack::isOpen(pictureBookCard.get())) return;
    pictureBookCard = nullptr;
    const std::any* selected = book->selectedItem();
    const auto* item = selected ? std::any_cast<PictureBookItem>(selected) : nullptr;
    // A silhouette stays selected and opens nothing.
    if (!item || !item->isEnabled) return;

    auto* onStage = wiring_.stage() ? wiring_.stage() : platform::display::Stage::current();
    PictureBookCard::Layout layout;
    layout.stageWidth = onStage ? onStage->stageWidth() : AppSettings::width;
    layout.stageHeight = onStage ? onStage->stageHeight() : AppSettings::height;
    layout.playTop = wiring_.playTop();
    layout.playBottom = wiring_.playBottom(layout.stageHeight);
    layout.cardTop = wiring_.cardTop();
    pictureBookCard = platform::core::makeRef<PictureBookCard>(
        item->id, layout, sounds_, PictureBookCard::Wiring{[this] { closePictureBookCard(); }});
    // Veil::Own goes with a card that draws a full-stage veil itself.
    ModalStack::open(pictureBookCard, onStage, ModalStack::Veil::Own);
}

void PictureBook::closePictureBookCard() {
    if (!pictureBookCard) return;
    // Moved out first, so the field is empty before the list reacts, while this reference keeps
    // the card alive although its own close button started the call.
    const auto card = std::move(pictureBookCard);
    // The list answers with another "change", which finds no selection.
    if (platform::ui::List* book = wiring_.bookList()) book->setSelectedIndex(-1);
    ModalStack::close(card.get());
    card->removeFromParent();
    card->dispose();
}

void PictureBook::forget() {
    pictureBookCard = nullptr;
}

}  // namespace game::screens
