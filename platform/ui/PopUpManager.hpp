#pragma once
// Pop-ups over everything on the stage. A modal pop-up lies over an overlay that covers the
// whole stage, its real height included, so nothing beneath takes touches; the app installs the
// overlay's look. Pop-ups stack in the order they were added; the manager holds each until it
// is removed or leaves the stage some other way.
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform::display {
class Stage;
}

namespace platform::ui {

class PopUpManager {
public:
    using OverlayFactory = std::function<core::Ref<display::DisplayObject>()>;

    // What modal pop-ups lie on; null: an invisible blocker.
    static void setOverlayFactory(OverlayFactory factory);

    // On `stage`, or the current one. Adding a pop-up again brings it to the top.
    static void addPopUp(core::Ref<display::DisplayObject> popUp, bool isModal = true,
                         bool isCentered = true, display::Stage* stage = nullptr);
    // Takes it and its overlay off; nothing happens for what is not a pop-up.
    static void removePopUp(display::DisplayObject* popUp, bool dispose = false);
    static void centerPopUp(display::DisplayObject* popUp);

    static bool isPopUp(const display::DisplayObject* object);
    // A pop-up with no modal pop-up above it.
    static bool isTopLevelPopUp(const display::DisplayObject* object);
    static int popUpCount();
};

}  // namespace platform::ui
