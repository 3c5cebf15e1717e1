/*
 * Keeps a list of animated objects and passes each time step on to them, dropping those that
 * report themselves finished. Every living juggler is also entered in the shared list all_, which
 * lets removeEverywhere reach a target whichever juggler moves it. Removal blanks an entry at
 * once, while the list itself shrinks only at the end of advanceTime, so the other methods must
 * tolerate blank entries.
 */
#include "platform/anim/Juggler.hpp"

#include <algorithm>

#include "platform/anim/DelayedCall.hpp"
#include "platform/anim/Tween.hpp"

namespace platform::anim {

Juggler::Juggler() {
    all_.push_back(this);
}

Juggler::~Juggler() {
    // all_ holds bare pointers, so a juggler must leave it before it is gone.
    std::erase(all_, this);
}

void Juggler::addEntry(core::Ref<core::RefCounted> hold, Animatable* animatable) {
    // Adding the same object twice has no effect; otherwise it would advance twice per step. The
    // hold keeps the object alive for as long as its entry stands.
    if (!contains(animatable)) entries_.push_back({std::move(hold), animatable});
}

void Juggler::remove(const Animatable* object) {
    // Entries are blanked, not erased, so that a running pass keeps its place.
    for (auto& e : entries_)
        if (e.animatable == object) e = {};
}

bool Juggler::contains(const Animatable* object) const {
    // The null test matters because blank entries hold a null pointer and would match it.
    return object && std::any_of(entries_.begin(), entries_.end(),
                                 [object](const Entry& e) { return e.animatable == object; });
}

void Juggler::removeTweens(const core::RefCounted* target) {
    if (!target) return;
    // Matches the moved object or the held one, so passing a tween or delayed call itself removes
    // it too. containsTweens looks at the moved object only.
    for (auto& e : entries_)
        if (e.animatable && (e.animatable->animationTarget() == target || e.hold.get() == target))
            e = {};
}

bool Juggler::containsTweens(const core::RefCounted* target) const {
    return target && std::any_of(entries_.begin(), entries_.end(), [target](const Entry& e) {
               return e.animatable && e.animatable->animationTarget() == target;
           });
}

void Juggler::purge() {
    for (auto& e : entries_) e = {};
}

core::Ref<DelayedCall> Juggler::delayedCall(std::function<void()> call, double delay) {
    auto d = core::makeRef<DelayedCall>(std::move(call), delay);
    add(d);
    return d;
}

core::Ref<DelayedCall> Juggler::repeatCall(std::function<void()> call, double interval, int count) {
    // A count of 3 at interval 0.5 fires at 0.5, 1.0 and 1.5 seconds; a count of 0 goes on until
    // removed.
    auto d = core::makeRef<DelayedCall>(std::move(call), interval, count);
    add(d);
    return d;
}

core::Ref<Tween> Juggler::tween(core::RefCounted* target, double seconds, Transition transition) {
    auto t = core::makeRef<Tween>(target, seconds, transition);
    add(t);
    return t;
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    // Fixed before the loop, so whatever a callback adds gets its first step in the next pass.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].animatable) continue;
        // Held for the call: the entry may be blanked (and the object dropped) while it runs.
        Entry e = entries_[i];
        e.animatable->advanceTime(seconds);
        // The callback may have blanked this slot, so it is cleared only if it still holds the
        // same object.
        if (e.animatable->isFinished() && i < entries_.size() &&
            entries_[i].animatable == e.animatable)
            entries_[i] = {};
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.animatable; });
}

int Juggler::size() const {
    // Counts live entries only, since blanks can linger until the next pass ends.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return e.animatable; }));
}

void Juggler::removeEverywhere(const core::RefCounted* target) {
    for (auto* j : all_) j->removeTweens(target);
}

}  // namespace platform::anim
