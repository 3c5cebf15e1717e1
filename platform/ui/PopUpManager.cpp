/*
 * Keeps one list of pop-ups, shared by all stages, whose order is the order of stacking, the last
 * on top. Adding puts an optional overlay and then the pop-up on the stage, and records both with
 * the id of a listener. Whether a pop-up is removed here, added again or leaves the stage by other
 * means, its entry goes out through forget(), which also takes the overlay away.
 */
#include "platform/ui/PopUpManager.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/display/Stage.hpp"

namespace platform::ui {

using display::DisplayObject;
using display::Event;

namespace {

// Takes touches over its box and draws nothing.
class TouchBlocker : public DisplayObject {
public:
    TouchBlocker(double width, double height) : width_(width), height_(height) {}
    const char* kind() const override { return "TouchBlocker"; }

protected:
    display::Rectangle localBounds() const override { return {0, 0, width_, height_}; }

private:
    double width_, height_;
};

struct Entry {
    core::Ref<DisplayObject> popUp;
    core::Ref<DisplayObject> overlay;  // null for a pop-up that is not modal
    // Kept so that forget() can unhook the listener before the pop-up is moved or removed.
    display::ListenerId removedListener;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

PopUpManager::OverlayFactory& overlayFactory() {
    static PopUpManager::OverlayFactory factory;
    return factory;
}

// Gives end() for what is not a pop-up, null included, since addPopUp() lets no null in. The
// iterator is good only until the list next changes.
std::vector<Entry>::iterator find(const DisplayObject* popUp) {
    auto& all = entries();
    return std::find_if(all.begin(), all.end(),
                        [popUp](const Entry& e) { return e.popUp.get() == popUp; });
}

// Takes the entry out; the caller decides what happens to the pop-up.
void forget(std::vector<Entry>::iterator it) {
    // Moved out before the erase, so the references outlive the slot and the list is already up to
    // date when the overlay leaves the stage.
    Entry entry = std::move(*it);
    entries().erase(it);
    entry.popUp->removeEventListener(entry.removedListener);
    // The overlay is disposed here, so a factory has to make a new one for each call.
    if (entry.overlay) entry.overlay->removeFromParent(true);
}

}  // namespace

void PopUpManager::setOverlayFactory(OverlayFactory factory) {
    overlayFactory() = std::move(factory);
}

void PopUpManager::addPopUp(core::Ref<DisplayObject> popUp, bool isModal, bool isCentered,
                            display::Stage* stage) {
    if (!popUp) return;
    if (!stage) stage = display::Stage::current();
    if (!stage) {
        std::fprintf(stderr, "ui: a pop-up needs a stage\n");
        return;
    }
    // Drops the old entry with its overlay and listener, so the move to the top is not taken for
    // leaving the stage and no second entry arises.
    if (auto it = find(popUp.get()); it != entries().end()) forget(it);
    core::Ref<DisplayObject> overlay;
    if (isModal) {
        const OverlayFactory& factory = overlayFactory();
        // No factory, or one that returns null, leads to the invisible blocker.
        overlay = factory ? factory() : nullptr;
        if (!overlay)
            overlay = core::makeRef<TouchBlocker>(stage->stageWidth(), stage->stageHeight());
        overlay->setPosition(0, 0);
        overlay->setWidth(stage->stageWidth());
        overlay->setHeight(stage->stageHeight());
        stage->addChild(overlay);
    }
    stage->addChild(popUp);
    if (isCentered) centerPopUp(popUp.get());
    // Taken off the stage by other means, it is no pop-up any more; the listener sits on the
    // pop-up itself, so its address is alive while it runs.
    DisplayObject* raw = popUp.get();
    display::ListenerId id = popUp->addEventListener(Event::REMOVED_FROM_STAGE, [raw](Event& e) {
        // Ignores the event when it was sent for another object, such as a child of the pop-up.
        if (e.target() != raw) return;
        if (auto it = find(raw); it != entries().end()) forget(it);
    });
    entries().push_back({std::move(popUp), std::move(overlay), id});
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose) {
    auto it = find(popUp);
    if (it == entries().end()) return;
    // Holds the pop-up past forget(), which gives up the manager's reference and makes the
    // iterator invalid.
    core::Ref<DisplayObject> keep = it->popUp;
    forget(it);
    keep->removeFromParent(dispose);
}

void PopUpManager::centerPopUp(DisplayObject* popUp) {
    display::Stage* stage = popUp ? popUp->stage() : nullptr;
    if (!stage) return;
    // Shifts by the gap between where the bounds start and where they should, since the origin
    // need not be the left edge. On a stage 800 wide, a pop-up at x 30 with bounds from 10 and a
    // width of 200 moves to 30 + 300 - 10 = 320, and its bounds then start at 300.
    display::Rectangle b = popUp->bounds(stage);
    popUp->setPosition(popUp->x() + (stage->stageWidth() - b.width) / 2 - b.x,
                       popUp->y() + (stage->stageHeight() - b.height) / 2 - b.y);
}

bool PopUpManager::isPopUp(const DisplayObject* object) {
    return find(object) != entries().end();
}

bool PopUpManager::isTopLevelPopUp(const DisplayObject* object) {
    auto it = find(object);
    if (it == entries().end()) return false;
    // Looks only at later entries, and only for overlays. With modal A, plain B and modal C, just
    // C is top level; once C is gone, A and B both are.
    return std::none_of(it + 1, entries().end(), [](const Entry& e) { return e.overlay; });
}

int PopUpManager::popUpCount() {
    return static_cast<int>(entries().size());
}

}  // namespace platform::ui
