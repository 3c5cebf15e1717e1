/*
 * Keeps a take-down for each window id and, before another window opens, runs the current one's
 * and then those of the windows it covers.
 */
#include "game/screens/WindowRouter.hpp"

#include <utility>

namespace game::screens {

void WindowRouter::add(int32_t id, TakeDown takeDown, int32_t covered) {
    windows_.insert_or_assign(id, Window{std::move(takeDown), covered});
}

void WindowRouter::takeDown() {
    // A take-down that leaves for another window opens that one; nothing more goes.
    if (takingDown_) return;
    takingDown_ = true;
    int32_t opened = NONE;
    for (int32_t id = current_; id != NONE;) {
        const auto window = windows_.find(id);
        if (window == windows_.end()) break;
        const int32_t covered = window->second.covered;
        current_ = id;
        if (window->second.takeDown) window->second.takeDown();
        // An open called inside a take-down returns early from the nested takeDown and just sets
        // current_; that id is remembered while the covered windows still go.
        if (current_ != id) opened = current_;
        id = covered;
    }
    current_ = opened;
    takingDown_ = false;
}

void WindowRouter::open(int32_t id) {
    takeDown();
    current_ = id;
}

}  // namespace game::screens
