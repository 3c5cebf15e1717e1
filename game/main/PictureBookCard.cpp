// The staff book's card: selecting a collected member's cell opens his card over the book;
// closing it clears the selection, so that the same cell opens it again.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/grid/PictureBookItem.hpp"
#include "game/view/grid/PictureBookStaffPopup.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Quad;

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
    const double width = onStage ? onStage->stageWidth() : AppSettings::width;
    const double height = onStage ? onStage->stageHeight() : AppSettings::height;
    auto card = makeRef<platform::display::Sprite>();
    card->setName("pictureBookCard");
    auto veil = makeRef<Quad>(width, height, 0x000000);
    veil->setAlpha(0.3);
    card->addChild(veil);
    auto block = makeRef<Quad>(width, gamerScreenHeight.value_or(height) - topbarHeight, 0x000000);
    block->setAlpha(0.8);
    block->setY(topbarHeight);
    card->addChild(block);
    auto popup = makeRef<PictureBookStaffPopup>();
    popup->setStaffID(item->id);
    popup->setY(getPosYtoCenter(static_cast<int32_t>(PictureBookStaffPopup::PANEL_HEIGHT)));
    popup->addEventListener("close", [this](platform::display::Event&) {
        buttonSoundPlay();
        closePictureBookCard();
    });
    card->addChild(popup);
    pictureBookCard = card;
    ModalStack::open(card, onStage, ModalStack::Veil::Own);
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
