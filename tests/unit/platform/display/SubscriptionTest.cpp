// A listener on someone else's object goes with its handle, whichever of the two goes first.
#include <gtest/gtest.h>

#include "platform/display/Sprite.hpp"
#include "platform/display/Subscription.hpp"

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::Sprite;
using platform::display::Subscription;

namespace {

// Covers both ways a live handle ends: leaving its scope and an explicit cancel. The dispatch
// after each one must leave the count unchanged.
TEST(Subscription, ItsListenerIsHeardUntilTheHandleGoesOrIsCancelled) {
    Ref<Sprite> source = makeRef<Sprite>();
    int heard = 0;
    {
        Subscription handle(*source, "ping", [&](Event&) { ++heard; });
        source->dispatchEventWith("ping");
        EXPECT_TRUE(handle.active());
    }
    source->dispatchEventWith("ping");
    EXPECT_EQ(heard, 1) << "a handle that went takes its listener along";
    EXPECT_FALSE(source->hasEventListener("ping"));

    Subscription cancelled(*source, "ping", [&](Event&) { ++heard; });
    cancelled.cancel();
    source->dispatchEventWith("ping");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(cancelled.active());
}

TEST(Subscription, AMovedHandleKeepsOneListenerAndAReplacedOneTakesItsOwnOff) {
    Ref<Sprite> source = makeRef<Sprite>();
    int first = 0, second = 0;
    Subscription held;
    // The temporary dies at the end of this statement; the listener must have passed to held and
    // survive that.
    held = Subscription(*source, "ping", [&](Event&) { ++first; });
    Subscription moved = std::move(held);
    EXPECT_FALSE(held.active());
    source->dispatchEventWith("ping");
    // Replacing the handle takes the first listener off, so the next ping raises only second.
    moved = Subscription(*source, "ping", [&](Event&) { ++second; });
    source->dispatchEventWith("ping");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Subscription, ASourceThatWentFirstLeavesNothingToTakeOff) {
    Ref<Sprite> source = makeRef<Sprite>();
    Subscription handle(*source, "ping", [](Event&) {});
    // This was the only reference, so the sprite is destroyed while the handle is still alive. The
    // handle must neither keep it alive nor reach for it afterwards.
    source = nullptr;
    EXPECT_FALSE(handle.active());
    handle.cancel();  // nothing left to touch
}

}  // namespace
