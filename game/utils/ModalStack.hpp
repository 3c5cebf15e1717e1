#pragma once
// The game's open modals (alerts, questions, pop-ups), in the order they came up. Each lies
// over a veil of the whole stage, its real height included, so nothing beneath takes touches:
// the pop-up overlay, or the modal's own dim layer for one that brings it (an alert over a
// pop-up dims the pop-up once, not twice).
// A modal asked for while another is up stacks over it, and each stays closable on its own;
// `isWindowOpen` holds while any is left.
#include "platform/core/Ref.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"

namespace game {

class ModalStack {
public:
    enum class Veil { Overlay, Own };
    // Puts `modal` on top, centred on `stage` (or the current one). Opening one that is up
    // brings it to the top. `Own`: the modal covers the stage with its own dim layer.
    static void open(platform::core::Ref<platform::display::DisplayObject> modal,
                     platform::display::Stage* stage = nullptr, Veil veil = Veil::Overlay);
    // Takes it and its veil off; nothing happens for one that is not up.
    static void close(platform::display::DisplayObject* modal);

    static bool isOpen(const platform::display::DisplayObject* modal);
    // Whether `modal` is the upper one of those up.
    static bool isTop(const platform::display::DisplayObject* modal);
    // Whether any modal is up; a modal taken off the stage some other way no longer counts.
    static bool isWindowOpen() { return count() > 0; }
    static int count();

    // Closes the modal `popup` holds, takes it off the stage and disposes it; `popup` is
    // cleared first, so a close that the modal's own teardown starts finds nothing to close.
    template <typename Popup>
    static void takeDown(platform::core::Ref<Popup>& popup) {
        if (!popup) return;
        const auto gone = std::move(popup);
        close(gone.get());
        gone->removeFromParent();
        gone->dispose();
    }

    // Takes every modal off and disposes it (at logout nothing of the session stays up).
    static void closeAll();

    // Forgets every modal without touching the stage (for tests).
    static void reset();
};

}  // namespace game
