#pragma once
// A listener on an object that someone else owns, taken off that object when the handle goes
// (or is cancelled), so no listener outlives the one who added it. The object may go first:
// the handle then has nothing left to take off.
#include <string_view>

#include "platform/core/Ref.hpp"
#include "platform/display/EventDispatcher.hpp"

namespace platform::display {

class Subscription {
public:
    Subscription() = default;
    Subscription(EventDispatcher& source, std::string_view type, Listener listener);
    ~Subscription() { cancel(); }
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void cancel();
    // Whether the listener is still on a living object.
    bool active() const { return source_.get() != nullptr; }

private:
    core::Weak<EventDispatcher> source_;
    ListenerId id_ = 0;
};

}  // namespace platform::display
