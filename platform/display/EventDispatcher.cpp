/*
 * Keeps listeners in one list, in the order added, and delivers events to them. A dispatch fixes
 * its path from this object up through bubbleParent(), then lets each object on it run its
 * matching listeners until the event is stopped. Additions and removals are reported through
 * listenersChanged() after the list is updated, so an override sees the new state.
 */
#include "platform/display/EventDispatcher.hpp"

#include <algorithm>

namespace platform::display {

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    // The counter is shared by all dispatchers, so an id from one never matches a listener of
    // another.
    ListenerId id = nextId_++;
    listeners_.push_back({id, std::string(type), std::make_shared<Listener>(std::move(listener))});
    listenersChanged(type, 1);
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const Entry& e) { return e.id == id; });
    if (it == listeners_.end()) return;
    // Taken out before the erase, which destroys the entry that holds it.
    std::string type = std::move(it->type);
    listeners_.erase(it);
    listenersChanged(type, -1);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    // A copy, so the name survives even if a removed closure owned the text behind the view.
    std::string gone(type);
    int removed = int(std::erase_if(listeners_, [&](const Entry& e) { return e.type == gone; }));
    if (removed) listenersChanged(gone, -removed);
}

void EventDispatcher::removeEventListeners() {
    auto gone = std::move(listeners_);
    listeners_.clear();
    for (auto& e : gone) listenersChanged(e.type, -1);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [type](const Entry& e) { return e.type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // An object that no Ref owns (yet) is not held, or the hold would be its last release.
    auto hold = [](EventDispatcher* d) {
        return core::Ref<EventDispatcher>(d->refCount() > 0 ? d : nullptr);
    };
    // Collected before any listener runs, so moving an object to another parent meanwhile does not
    // change who hears this event.
    std::vector<EventDispatcher*> path{this};
    if (event.bubbles())
        for (auto* p = bubbleParent(); p; p = p->bubbleParent()) path.push_back(p);
    std::vector<core::Ref<EventDispatcher>> held;
    held.reserve(path.size());
    for (auto* d : path) held.push_back(hold(d));

    event.target_ = this;
    // Cleared so that an event stopped in an earlier dispatch can be sent again.
    event.stopped_ = event.stoppedNow_ = false;
    for (auto* d : path) {
        event.currentTarget_ = d;
        d->invokeListeners(event);
        if (event.stopped_) break;
    }
    event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    // A copy, because listeners may change the list while it is walked. The shared pointer keeps a
    // closure alive while it runs, even when it removes itself.
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> due;
    for (auto& e : listeners_)
        if (e.type == event.type()) due.emplace_back(e.id, e.listener);
    for (auto& [id, listener] : due) {
        bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                          [id = id](const Entry& e) { return e.id == id; });
        if (!stillListening) continue;
        (*listener)(event);
        if (event.stoppedNow_) break;
    }
}

}  // namespace platform::display
