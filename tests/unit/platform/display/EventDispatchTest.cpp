/*
 * Checks how events travel through the display tree and what happens when listeners or the tree
 * change on the way. Most cases share a Tree, whose listeners append letters to its log while the
 * child dispatches a bubbling event twice; the expected string then gives the order of calls and
 * what the first dispatch left behind for the second. The remaining tests cover the value an event
 * carries, removal of listeners by type, and the notices sent when a subtree joins or leaves the
 * stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;

namespace {

// A stage with parent > child; each case adds listeners that write to a log, then the child
// dispatches a bubbling "ping" twice.
struct Tree {
    Ref<Stage> stage = makeRef<Stage>();
    Ref<Sprite> parent = makeRef<Sprite>();
    Ref<Sprite> child = makeRef<Sprite>();
    std::string log;
    Tree() {
        stage->addChild(parent);
        parent->addChild(child);
    }
    void ping() {
        child->dispatchEventWith("ping", true);
        // Closes the letters of one dispatch, so a ping that nobody hears still leaves its mark.
        log += "|";
    }
};

// A named change to the tree's listeners and the log expected after two pings.
struct DispatchCase {
    const char* name;
    std::function<void(Tree&)> setup;
    const char* expected;
};

void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.name;
}

class ListenerChanges : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(ListenerChanges, FollowTheDispatchRules) {
    Tree t;
    // The listeners go on referring to this Tree after setup returns, so it has to live until both
    // pings are done.
    GetParam().setup(t);
    t.ping();
    // The second ping shows whether a change made during the first one lasted.
    t.ping();
    EXPECT_EQ(t.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, ListenerChanges,
    ::testing::Values(
        DispatchCase{"bubblesChildThenParentThenStage",
                     [](Tree& t) {
                         t.child->addEventListener("ping", [&](Event&) { t.log += "c"; });
                         t.parent->addEventListener("ping", [&](Event&) { t.log += "p"; });
                         t.stage->addEventListener("ping", [&](Event&) { t.log += "s"; });
                     },
                     "cps|cps|"},
        DispatchCase{"removeSelfRunsOnce",
                     [](Tree& t) {
                         // The listener needs its own id, which is known only once
                         // addEventListener has returned. The shared pointer is copied into the
                         // closure first and filled in afterwards.
                         auto id = std::make_shared<ListenerId>();
                         *id = t.child->addEventListener("ping", [&t, id](Event&) {
                             t.log += "a";
                             // Removing the running listener must not make the dispatch skip the
                             // one behind it, so b is still heard.
                             t.child->removeEventListener(*id);
                         });
                         t.child->addEventListener("ping", [&](Event&) { t.log += "b"; });
                     },
                     "ab|b|"},
        DispatchCase{"removeAnotherSkipsItAtOnce",
                     [](Tree& t) {
                         // Empty until the second listener is added below, which happens before
                         // any ping.
                         auto later = std::make_shared<ListenerId>();
                         t.child->addEventListener("ping", [&t, later](Event&) {
                             t.log += "a";
                             // The second ping removes the same id again, which must have no
                             // effect.
                             t.child->removeEventListener(*later);
                         });
                         *later = t.child->addEventListener("ping", [&](Event&) { t.log += "b"; });
                     },
                     "a|a|"},
        DispatchCase{"removeAListenerFurtherUp",
                     [](Tree& t) {
                         t.child->addEventListener("ping", [&](Event&) {
                             t.log += "c";
                             // The event has not reached the parent yet, so p must be missing from
                             // the first ping as well.
                             t.parent->removeEventListeners("ping");
                         });
                         t.parent->addEventListener("ping", [&](Event&) { t.log += "p"; });
                     },
                     "c|c|"},
        DispatchCase{"addedDuringDispatchRunsNextTime",
                     [](Tree& t) {
                         t.child->addEventListener("ping", [&](Event&) {
                             t.log += "a";
                             // Every ping adds one more n, heard from the following ping on: the
                             // first logs a, the second a and the n added by the first.
                             t.child->addEventListener("ping", [&](Event&) { t.log += "n"; });
                         });
                     },
                     "a|an|"},
        DispatchCase{"removeOwnObjectFromTreeInHandler",
                     [](Tree& t) {
                         t.child->addEventListener("ping", [&](Event& e) {
                             t.log += "c";
                             // The last strong ref goes; the dispatch holds the object.
                             Ref<Sprite> gone = std::move(t.child);
                             // The child leaves the tree while its event is under way, yet the
                             // parent still hears it: the route upwards does not depend on the
                             // child staying attached.
                             gone->removeFromParent(true);
                             // Gives ping() an object to dispatch from again. It has neither a
                             // parent nor listeners, so the second ping logs only its bar.
                             t.child = makeRef<Sprite>();
                             t.log += e.currentTarget() ? "h" : "?";
                         });
                         t.parent->addEventListener("ping", [&](Event&) { t.log += "p"; });
                     },
                     "chp||"},
        DispatchCase{"nestedDispatchOfAnotherEvent",
                     [](Tree& t) {
                         t.child->addEventListener("ping", [&](Event& e) {
                             t.log += "(";
                             // The inner event runs to its end, parent included, before this call
                             // returns. The outer event must then still have its own type and
                             // current target, and goes on to the parent.
                             t.child->dispatchEventWith("pong", true);
                             t.log += e.type() == "ping" && e.currentTarget() == t.child.get()
                                          ? ")"
                                          : "?";
                         });
                         t.parent->addEventListener("pong", [&](Event&) { t.log += "o"; });
                         t.parent->addEventListener("ping", [&](Event&) { t.log += "p"; });
                     },
                     "(o)p|(o)p|"},
        DispatchCase{"stopPropagationFinishesTheCurrentObject",
                     [](Tree& t) {
                         t.child->addEventListener("ping", [&](Event& e) {
                             t.log += "a";
                             // Ends the climb to the parent but not the round of the child's own
                             // listeners, so b runs and p does not.
                             e.stopPropagation();
                         });
                         t.child->addEventListener("ping", [&](Event&) { t.log += "b"; });
                         t.parent->addEventListener("ping", [&](Event&) { t.log += "p"; });
                     },
                     "ab|ab|"},
        DispatchCase{"stopImmediatePropagationStopsAtOnce",
                     [](Tree& t) {
                         t.child->addEventListener("ping", [&](Event& e) {
                             t.log += "a";
                             // Unlike the case above, this also skips the listeners left on the
                             // same object.
                             e.stopImmediatePropagation();
                         });
                         t.child->addEventListener("ping", [&](Event&) { t.log += "b"; });
                     },
                     "a|a|"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Events, CarryOneValueAndNonBubblingStaysPut) {
    auto parent = makeRef<Sprite>();
    auto child = makeRef<Sprite>();
    parent->addChild(child);
    int seen = 0, parentHeard = 0;
    // The fallback also sets the type asked for, an int here; an event carrying something else
    // would yield the fallback.
    child->addEventListener(Event::CHANGE, [&](Event& e) { seen = e.dataOr(0); });
    parent->addEventListener(Event::CHANGE, [&](Event&) { ++parentHeard; });
    // With bubbling off the parent hears nothing, though it listens for the same type.
    child->dispatchEventWith(Event::CHANGE, false, 42);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(parentHeard, 0);
    EXPECT_EQ(Event("x", false, std::string("text")).dataOr(7), 7);  // wrong type: fallback
}

TEST(Events, RemovalByTypeAndAllLeavesOthers) {
    auto s = makeRef<Sprite>();
    int a = 0, b = 0;
    s->addEventListener("a", [&](Event&) { ++a; });
    s->addEventListener("b", [&](Event&) { ++b; });
    s->removeEventListeners("a");
    s->dispatchEventWith("a");
    s->dispatchEventWith("b");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Without a type, every listener of the object goes.
    s->removeEventListeners();
    EXPECT_FALSE(s->hasEventListener("b"));
}

TEST(Events, StageBroadcastsAddedAndRemovedThroughTheSubtree) {
    auto stage = makeRef<Stage>();
    auto outer = makeRef<Sprite>();
    auto inner = makeRef<Sprite>();
    outer->addChild(inner);
    std::string log;
    inner->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log += "+i"; });
    outer->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log += "+o"; });
    inner->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { log += "-i"; });
    auto other = makeRef<Sprite>();
    other->addChild(outer);  // off stage: nothing
    // Adding the topmost sprite brings the whole subtree onto the stage; outer is told before the
    // inner one it holds.
    stage->addChild(other);
    EXPECT_EQ(log, "+o+i");
    EXPECT_EQ(inner->stage(), stage.get());
    // Only inner listens for the removal, although it is two levels below the sprite taken off.
    other->removeFromParent();
    EXPECT_EQ(log, "+o+i-i");
    EXPECT_EQ(inner->stage(), nullptr);
}

}  // namespace
