#pragma once
// The animation clock: advances its animatables (tweens, delayed calls, movie clips) by the time
// it is given. A pass runs the entries that existed when it began; entries added during it start
// on the next pass, and an entry removed during it is skipped at once.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/anim/Animatable.hpp"
#include "platform/anim/DelayedCall.hpp"
#include "platform/anim/Transitions.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/core/Ref.hpp"

namespace platform::anim {

class Juggler {
public:
    Juggler();
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The juggler holds what it moves until it finishes or is removed.
    template <class T>
    void add(const core::Ref<T>& object) {
        static_assert(std::is_base_of_v<Animatable, T> && std::is_base_of_v<core::RefCounted, T>);
        if (object) addEntry(core::Ref<core::RefCounted>(object.get()), object.get());
    }
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    // Removes every tween and delayed call aimed at `target`, and `target` itself if it is
    // one of the animatables.
    void removeTweens(const core::RefCounted* target);
    bool containsTweens(const core::RefCounted* target) const;
    void purge();

    // Calls `call` once after `delay` seconds.
    core::Ref<DelayedCall> delayedCall(std::function<void()> call, double delay);
    // Calls `call` every `interval` seconds, `count` times (0: until removed).
    core::Ref<DelayedCall> repeatCall(std::function<void()> call, double interval, int count = 0);
    // A tween of `target` over `seconds`, already added; chain animate() and the rest on it.
    core::Ref<Tween> tween(core::RefCounted* target, double seconds,
                           Transition transition = Transition::Linear);

    void advanceTime(double seconds);
    double elapsedTime() const { return elapsed_; }
    int size() const;

    // Used by dispose(): drops every animation of `target` from every juggler.
    static void removeEverywhere(const core::RefCounted* target);

private:
    struct Entry {
        core::Ref<core::RefCounted> hold;
        Animatable* animatable;
    };
    void addEntry(core::Ref<core::RefCounted> hold, Animatable* animatable);

    std::vector<Entry> entries_;
    double elapsed_ = 0;
    static inline std::vector<Juggler*> all_;
};

}  // namespace platform::anim
