/*
 * Ties a listener's registration to a movable handle: the weak source and the id travel together,
 * and a moved-from handle holds neither, so the registration is not removed twice.
 */
#include "platform/display/Subscription.hpp"

#include <utility>

namespace platform::display {

Subscription::Subscription(EventDispatcher& source, std::string_view type, Listener listener)
    : source_(&source), id_(source.addEventListener(type, std::move(listener))) {}

Subscription::Subscription(Subscription&& other) noexcept
    : source_(other.source_), id_(std::exchange(other.id_, 0)) {
    other.source_ = nullptr;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far comes off first, since its id is about to be overwritten.
        cancel();
        source_ = other.source_;
        id_ = std::exchange(other.id_, 0);
        other.source_ = nullptr;
    }
    return *this;
}

void Subscription::cancel() {
    if (auto* source = source_.get()) source->removeEventListener(id_);
    source_ = nullptr;
    id_ = 0;
}

}  // namespace platform::display
