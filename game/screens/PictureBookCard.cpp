/*
 * Builds the card from back to front: a veil, a darker block, then the popup with the member's
 * details. Closing plays the button sound and calls the owner's callback; the card doesn't remove
 * itself.
 */
#include "game/screens/PictureBookCard.hpp"

#include "game/view/grid/PictureBookStaffPopup.hpp"
#include "platform/display/Quad.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;
using platform::display::Quad;

PictureBookCard::PictureBookCard(const std::string& staffId, const Layout& layout,
                                 GameSounds& sounds, Wiring wiring)
    : sounds_(sounds), wiring_(std::move(wiring)) {
    setName("pictureBookCard");
    auto veil = makeRef<Quad>(layout.stageWidth, layout.stageHeight, 0x000000);
    veil->setAlpha(0.3);
    addChild(veil);
    // A top of 90 and a foot of 700 give a block 610 high at y 90.
    auto block = makeRef<Quad>(layout.stageWidth, layout.playBottom - layout.playTop, 0x000000);
    block->setAlpha(0.8);
    block->setY(layout.playTop);
    addChild(block);
    auto popup = makeRef<PictureBookStaffPopup>();
    popup->setStaffID(staffId);
    popup->setY(layout.cardTop);
    // The popup is the card's child, so a strong reference here would keep both alive.
    Weak<PictureBookCard> self(this);
    popup->addEventListener("close", [self](platform::display::Event&) {
        PictureBookCard* card = self.get();
        if (!card) return;
        card->sounds_.buttonSoundPlay();
        card->wiring_.close();
    });
    addChild(popup);
}

}  // namespace game::screens
