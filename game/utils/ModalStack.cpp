/*
 * Keeps one process-wide list of open modals in step with the pop-up manager that shows them.
 * Opening and closing change both sides, while the queries first drop entries the manager no
 * longer knows, so that an answer describes what is up now. The last entry is the top one.
 */
#include "game/utils/ModalStack.hpp"

#include <algorithm>
#include <vector>

#include "platform/ui/PopUpManager.hpp"

namespace game {

using platform::core::Ref;
using platform::display::DisplayObject;
using platform::ui::PopUpManager;

namespace {

std::vector<Ref<DisplayObject>>& modals() {
    static std::vector<Ref<DisplayObject>> all;
    return all;
}

// The pop-up manager lets go of a pop-up that leaves the stage by other means; so does the
// stack, or the flag would stay set with nothing up.
void forgetGone() {
    std::erase_if(modals(),
                  [](const Ref<DisplayObject>& m) { return !PopUpManager::isPopUp(m.get()); });
}

}  // namespace

void ModalStack::open(Ref<DisplayObject> modal, platform::display::Stage* stage, Veil veil) {
    if (!modal) return;
    // Dropping an earlier entry keeps each modal in the list once: opening A again over A, B
    // leaves B, A.
    std::erase(modals(), modal);
    PopUpManager::addPopUp(modal, veil == Veil::Overlay, true, stage);
    if (PopUpManager::isPopUp(modal.get())) modals().push_back(std::move(modal));
}

void ModalStack::close(DisplayObject* modal) {
    auto& all = modals();
    auto it = std::find(all.begin(), all.end(), modal);
    if (it == all.end()) return;
    // The erase below gives up the list's reference, so this one keeps the modal alive until the
    // manager has let it go.
    Ref<DisplayObject> keep = *it;
    all.erase(it);
    PopUpManager::removePopUp(keep.get());
}

bool ModalStack::isOpen(const DisplayObject* modal) {
    forgetGone();
    const auto& all = modals();
    return std::find_if(all.begin(), all.end(), [modal](const Ref<DisplayObject>& m) {
               return m.get() == modal;
           }) != all.end();
}

bool ModalStack::isTop(const DisplayObject* modal) {
    forgetGone();
    return !modals().empty() && modals().back().get() == modal;
}

int ModalStack::count() {
    forgetGone();
    return static_cast<int>(modals().size());
}

void ModalStack::closeAll() {
    // The list is emptied before the first removal, so a close called during a teardown finds
    // nothing and cannot disturb this loop.
    auto all = std::move(modals());
    modals().clear();
    for (const auto& modal : all) PopUpManager::removePopUp(modal.get(), true);
}

void ModalStack::reset() {
    modals().clear();
}

}  // namespace game
