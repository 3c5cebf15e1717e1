/*
 * Builds a small display tree with two frame listeners, changes it in one way per case, then
 * checks the count of frame listeners that the containers report and who hears the next frame. The
 * counts are read before the frame is advanced, so they must follow the change itself and cannot
 * wait for a walk. A separate test follows a branch that gets its listener while it is off the
 * stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Stage.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;

namespace {

// stage > a > (a1, a2 > a21), b: frame listeners on a1 and a21.
struct Tree {
    Ref<Stage> stage = makeRef<Stage>();
    Ref<Sprite> a = makeRef<Sprite>(), a2 = makeRef<Sprite>(), b = makeRef<Sprite>();
    Ref<DisplayObject> a1 = makeRef<DisplayObject>(), a21 = makeRef<DisplayObject>();
    ListenerId a1Listener = 0;
    std::vector<std::string> heard;
    Tree() {
        stage->addChild(a);
        stage->addChild(b);
        a->addChild(a1);
        a->addChild(a2);
        a2->addChild(a21);
        // The id is kept so that a case can take off exactly this listener later.
        a1Listener = listen(*a1, "a1");
        listen(*a21, "a21");
    }
    ListenerId listen(DisplayObject& o, std::string name) {
        // The listener captures the address of this tree, so a Tree must stay where it was built.
        return o.addEventListener(Event::ENTER_FRAME,
                                  [this, name](Event&) { heard.push_back(name); });
    }
    // The body runs while heard still exists, which the listeners write to; members are destroyed
    // only after it.
    ~Tree() { stage->dispose(); }
};

struct WalkCase {
    const char* name;
    std::function<void(Tree&)> change;
    // Counted on the stage, a and b; and who hears the next frame, in order.
    int onStage, onA, onB;
    std::vector<std::string> heard;
};
// GoogleTest finds this through argument-dependent lookup and prints the name of a failing case
// instead of its raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(FrameWalk, CountsFollowTheTreeAndEveryListenerOnStageHearsInTreeOrder) {
    Tree t;
    GetParam().change(t);
    EXPECT_EQ(t.stage->frameListeners(), GetParam().onStage);
    EXPECT_EQ(t.a->frameListeners(), GetParam().onA);
    EXPECT_EQ(t.b->frameListeners(), GetParam().onB);
    t.stage->advanceTime(1.0 / 60);
    EXPECT_EQ(t.heard, GetParam().heard);
}

// Moving a2 to b carries a21 along, so a falls from 2 to 1, b rises from 0 to 1 and the stage
// stays at 2. The listener on a is added last yet heard first: the order comes from the tree, not
// from the time of adding.
INSTANTIATE_TEST_SUITE_P(
    Display, FrameWalk,
    ::testing::Values(
        WalkCase{"asBuilt", [](Tree&) {}, 2, 2, 0, {"a1", "a21"}},
        WalkCase{"anotherListenerAbove",
                 [](Tree& t) { t.listen(*t.a, "a"); },
                 3,
                 3,
                 0,
                 {"a", "a1", "a21"}},
        WalkCase{"listenerRemovedById",
                 [](Tree& t) { t.a1->removeEventListener(t.a1Listener); },
                 1,
                 1,
                 0,
                 {"a21"}},
        WalkCase{"listenersRemovedByTypeAndAll",
                 [](Tree& t) {
                     t.a1->removeEventListeners(Event::ENTER_FRAME);
                     t.a21->removeEventListeners();
                 },
                 0,
                 0,
                 0,
                 {}},
        WalkCase{"otherTypesAreNotCounted",
                 [](Tree& t) { t.b->addEventListener("change", [](Event&) {}); },
                 2,
                 2,
                 0,
                 {"a1", "a21"}},
        WalkCase{"subtreeMovedToAnotherContainer",
                 [](Tree& t) { t.b->addChild(t.a2); },
                 2,
                 1,
                 1,
                 {"a1", "a21"}},
        WalkCase{
            "subtreeTakenOffTheStage", [](Tree& t) { t.a2->removeFromParent(); }, 1, 1, 0, {"a1"}},
        WalkCase{"subtreeDisposed", [](Tree& t) { t.a->removeFromParent(true); }, 0, 0, 0, {}},
        WalkCase{"containerDisposedInPlace", [](Tree& t) { t.a2->dispose(); }, 1, 1, 0, {"a1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameWalk, AListenerAddedOffStageCountsOnceItsBranchIsAdded) {
    auto stage = makeRef<Stage>();
    auto branch = makeRef<Sprite>();
    auto leaf = makeRef<DisplayObject>();
    branch->addChild(leaf);
    int frames = 0;
    leaf->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    EXPECT_EQ(branch->frameListeners(), 1);
    // The branch counts its listener already, but this frame cannot reach it because the stage
    // does not hold the branch yet.
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 0);
    stage->addChild(branch);
    EXPECT_EQ(stage->frameListeners(), 1);
    stage->advanceTime(0.1);
    EXPECT_EQ(frames, 1);
    // branch is still held by this test, so the count has to drop through the dispose itself, not
    // through the child being destroyed.
    stage->dispose();
    EXPECT_EQ(stage->frameListeners(), 0);
}

}  // namespace
