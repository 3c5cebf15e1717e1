#pragma once
// Listeners by event type. Rules of a dispatch: a listener removed while it runs is skipped at
// once; one added while it runs is first heard on the next dispatch; the objects on the path
// are held alive until it ends, so a listener may remove (or drop) its own object.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"

namespace platform::display {

using ListenerId = uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher : public core::RefCounted {
public:
    // Closures capture `this` (when the subscriber owns the dispatcher) or a Weak, never a Ref
    // to their owner.
    ListenerId addEventListener(std::string_view type, Listener listener);
    void removeEventListener(ListenerId id);
    void removeEventListeners(std::string_view type);
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;

    // Runs the listeners here and, for a bubbling event, on every parent up to the stage.
    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    // The next object up a bubbling path.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Listeners of `type` were added (delta > 0) or removed.
    virtual void listenersChanged(std::string_view type, int delta) {}

private:
    void invokeListeners(Event& event);

    struct Entry {
        ListenerId id;
        std::string type;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> listeners_;
    static inline ListenerId nextId_ = 1;
};

}  // namespace platform::display
