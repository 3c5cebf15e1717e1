/*
 * Checks the display tree from its reference counts up to its textures. Containers own their
 * children through Ref, while a child's place on the stage follows from the transforms of its
 * parents. The tests move objects between containers, compare their geometry with values worked
 * out by hand or by formula, and count live objects to show that a teardown frees what was built.
 * The last tests cover atlas regions and the placeholder that stands in for a missing picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "platform/anim/Tween.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;
using platform::core::RefCounted;
using platform::core::Weak;

namespace {

TEST(Ref, WeakSeesTheObjectGoAndRefThisIsSafe) {
    // The count is compared with this starting value rather than with zero, since objects made
    // elsewhere may still be alive.
    long before = RefCounted::liveCount();
    Weak<Sprite> weak;
    {
        Ref<Sprite> s = makeRef<Sprite>();
        weak = s;
        // The count lives in the object itself, so a Ref made from a raw pointer joins the same
        // count instead of starting a second one that would free the object twice.
        Ref<Sprite> again(s.get());  // intrusive: a second Ref from the raw pointer
        EXPECT_EQ(s->refCount(), 2);
        EXPECT_EQ(weak.get(), s.get());
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(RefCounted::liveCount(), before);
}

TEST(DisplayTree, ContainersKeepOrderAndParentAndRefuseCycles) {
    auto a = makeRef<Sprite>(), b = makeRef<Sprite>();
    auto c1 = makeRef<Quad>(1, 1), c2 = makeRef<Quad>(1, 1), c3 = makeRef<Quad>(1, 1);
    c1->setName("c1");
    c2->setName("c2");
    c3->setName("c3");
    a->addChild(c1);
    a->addChild(c2);
    // Inserting at the front gives the order c3, c1, c2.
    a->addChildAt(c3, 0);
    EXPECT_EQ(a->getChildAt(0), c3.get());
    EXPECT_EQ(a->getChildByName("c2"), c2.get());
    a->setChildIndex(c3.get(), 2);
    EXPECT_EQ(a->getChildIndex(c3.get()), 2);
    // Adding a child that has a parent takes it out of the old one first, which leaves a with c2
    // and c3.
    b->addChild(c1);  // moves
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(c1->parent(), b.get());
    a->addChild(b);
    // Accepting this would make a its own descendant, and any walk up or down the tree would never
    // end.
    EXPECT_EQ(b->addChild(a), nullptr);  // a is b's ancestor
    EXPECT_EQ(a->getChildAt(-1), nullptr);
    EXPECT_EQ(a->removeChildAt(9), nullptr);
    // a now holds c2, c3 and b. Only c2 goes, so the 1 is not an inclusive last index.
    a->removeChildren(0, 1);
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(c2->parent(), nullptr);
}

TEST(DisplayTree, RemovedChildKeepsItsListenersDisposedOneLosesThem) {
    auto stage = makeRef<Stage>();
    auto s = makeRef<Sprite>();
    int heard = 0;
    s->addEventListener("x", [&](Event&) { ++heard; });
    stage->addChild(s);
    // Without the flag the object is only detached and can be added again with its listener in
    // place.
    s->removeFromParent();
    stage->addChild(s);
    s->dispatchEventWith("x");
    // The flag disposes the object as well. The test's own Ref keeps it alive, so the next
    // dispatch is valid but finds no listener.
    s->removeFromParent(true);
    s->dispatchEventWith("x");
    EXPECT_EQ(heard, 1);
}

TEST(DisplayTree, BoundsAndSizesFollowTransforms) {
    auto stage = makeRef<Stage>();
    auto parent = makeRef<Sprite>();
    auto quad = makeRef<Quad>(40, 20);
    parent->setPosition(10, 10);
    parent->setScale(2);
    quad->setPosition(5, 5);
    parent->addChild(quad);
    stage->addChild(parent);
    // The parent's scale applies to the child's position too: 10 + 2 * 5 = 20, and the size
    // doubles to 80 x 40.
    EXPECT_EQ(quad->bounds(stage.get()), (Rectangle{20, 20, 80, 40}));
    EXPECT_EQ(parent->boundsInParent(), (Rectangle{20, 20, 80, 40}));
    // Setting a width changes the scale, not the quad's own size: 80 over 40 gives 2.
    quad->setWidth(80);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 2);
    quad->setScaleX(-2);  // mirrored keeps its mirror when resized
    quad->setWidth(40);
    EXPECT_DOUBLE_EQ(quad->scaleX(), -1);
    quad->setScaleX(1);
    // A quarter turn swaps the sides of the 40 x 20 quad in its parent's axes.
    quad->setRotation(std::numbers::pi / 2);
    Rectangle r = quad->boundsInParent();
    EXPECT_NEAR(r.width, 20, 1e-9);
    EXPECT_NEAR(r.height, 40, 1e-9);
    quad->setRotation(0);
    // The pivot is the local point that lands on the quad's position, so local x 20 maps to 10 + 2
    // * (5 + 20 - 20) = 20 on the stage.
    quad->setPivotX(20);
    EXPECT_EQ(quad->localToGlobal({20, 0}), (Point{20, 20}));
    EXPECT_EQ(quad->globalToLocal({20, 20}), (Point{20, 0}));
    auto empty = makeRef<Sprite>();
    EXPECT_DOUBLE_EQ(empty->width(), 0);
}

// Every way of moving, turning, scaling or re-pivoting an object shows in its transform at
// once, although the transform is kept between changes.
TEST(DisplayTree, TheTransformFollowsEveryChangeOfPositionPivotScaleAndRotation) {
    // Builds the matrix afresh from the public properties: scale first, then rotation, then a
    // shift that puts the pivot on x and y.
    auto expected = [](const DisplayObject& o) {
        double cs = std::cos(o.rotation()), sn = std::sin(o.rotation());
        double a = o.scaleX() * cs, b = o.scaleX() * sn, c = -o.scaleY() * sn, d = o.scaleY() * cs;
        return Matrix{a,
                      b,
                      c,
                      d,
                      o.x() - a * o.pivotX() - c * o.pivotY(),
                      o.y() - b * o.pivotX() - d * o.pivotY()};
    };
    struct Change {
        const char* what;
        std::function<void(Quad&)> apply;
    };
    // The changes pile up on one quad, so their order matters: each has to alter the matrix the
    // earlier ones left. Rotation back to 0, for one, only counts after the turn before it.
    const Change changes[] = {
        {"setX", [](Quad& q) { q.setX(7); }},
        {"setY", [](Quad& q) { q.setY(-3); }},
        {"setPosition", [](Quad& q) { q.setPosition(11, 12); }},
        {"setPivotX", [](Quad& q) { q.setPivotX(4); }},
        {"setPivotY", [](Quad& q) { q.setPivotY(6); }},
        {"alignPivotToCenter", [](Quad& q) { q.alignPivotToCenter(); }},
        {"setScaleX", [](Quad& q) { q.setScaleX(-2); }},
        {"setScaleY", [](Quad& q) { q.setScaleY(3); }},
        {"setScale", [](Quad& q) { q.setScale(0.5); }},
        {"setWidth", [](Quad& q) { q.setWidth(100); }},
        {"setHeight", [](Quad& q) { q.setHeight(5); }},
        {"setRotation", [](Quad& q) { q.setRotation(0.3); }},
        {"rotation back to 0", [](Quad& q) { q.setRotation(0); }},
        {"property x", [](Quad& q) { q.setProperty("x", 9); }},
        {"property pivotY", [](Quad& q) { q.setProperty("pivotY", 2); }},
        {"property scale", [](Quad& q) { q.setProperty("scale", 1.5); }},
        {"property rotation", [](Quad& q) { q.setProperty("rotation", -1.2); }},
        {"property width", [](Quad& q) { q.setProperty("width", 30); }},
    };
    auto quad = makeRef<Quad>(40, 20);
    quad->setPosition(1, 2);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Matrix before = quad->transformationMatrix();
        change.apply(*quad);
        Matrix now = quad->transformationMatrix(), want = expected(*quad);
        for (auto [got, wanted] : {std::pair{now.a, want.a},
                                   {now.b, want.b},
                                   {now.c, want.c},
                                   {now.d, want.d},
                                   {now.tx, want.tx},
                                   {now.ty, want.ty}})
            EXPECT_NEAR(got, wanted, 1e-12);
        // expected reads the quad's own properties, so a setter that did nothing would pass the
        // comparison above; this makes sure something changed.
        EXPECT_FALSE(now.a == before.a && now.b == before.b && now.c == before.c &&
                     now.d == before.d && now.tx == before.tx && now.ty == before.ty);
        // The quad has no parent, so its global point comes from its own matrix alone.
        EXPECT_NEAR(quad->localToGlobal({3, 4}).x, want.apply(Point{3, 4}).x, 1e-12);
    }
}

TEST(DisplayTree, BuildAndTeardownLeavesNoLiveObjects) {
    auto stage = makeRef<Stage>();
    // Taken after the stage is made, because the stage outlives the block below and must count on
    // both sides.
    long before = RefCounted::liveCount();
    {
        auto window = makeRef<Sprite>();
        auto atlas = makeRef<TextureAtlas>(Texture::placeholder());
        atlas->addRegion("a", {0, 0, 8, 8});
        for (int i = 0; i < 20; ++i) {
            auto row = makeRef<Sprite>();
            auto img = makeRef<Image>(atlas->texture("a"));
            // A closure that captures a weak ref, as the rules ask; a tween on the image.
            Weak<Sprite> weakRow(row);
            // The row owns the image and the image owns this closure. A strong Ref to the row here
            // would close a ring that reference counting alone cannot free.
            img->addEventListener(Event::TRIGGERED, [weakRow](Event&) {
                if (auto r = weakRow.lock()) r->setAlpha(0.5);
            });
            stage->juggler().tween(img.get(), 1.0)->animate("x", 100);
            row->addChild(img);
            window->addChild(row);
        }
        stage->addChild(window);
        // Stops half way through the tweens, so all twenty are still running when their images are
        // torn down.
        stage->advanceTime(0.5);
        window->removeFromParent(true);
    }
    // No further step runs after the teardown, so the tweens must be gone from the juggler
    // already.
    EXPECT_EQ(stage->juggler().size(), 0);
    EXPECT_EQ(RefCounted::liveCount(), before);
}

TEST(Texture, RegionsFramesAndAtlasNames) {
    auto atlas = makeRef<TextureAtlas>(Texture::placeholder());
    atlas->addRegion("walk_02", {8, 0, 8, 8});
    atlas->addRegion("walk_01", {0, 0, 8, 8}, Rectangle{2, 2, 12, 12});
    atlas->addRegion("wide", {12, 0, 30, 4});  // strays off the 16 x 16 picture: cut
    // Names come back sorted, although walk_02 was added first.
    EXPECT_EQ(atlas->names("walk"), (std::vector<std::string>{"walk_01", "walk_02"}));
    // The width is that of the frame, 12, not of the 8 units cut from the sheet.
    EXPECT_EQ(atlas->texture("walk_01")->width(), 12);
    // The region starts at 12 in a picture 16 wide, so 4 of its 30 units remain.
    EXPECT_EQ(atlas->texture("wide")->width(), 4);
    EXPECT_EQ(atlas->texture("walk_01"), atlas->texture("walk_01"));
    EXPECT_EQ(atlas->texture("none"), nullptr);
}

TEST(Texture, MissingFileOrTextureGivesThePlaceholder) {
    // Capturing has to begin before the load, which reports the missing path on stderr.
    testing::internal::CaptureStderr();
    auto t = Texture::fromFile("/nonexistent/picture.png");
    auto img = makeRef<Image>(nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_TRUE(img->texture()->isPlaceholder());
    EXPECT_EQ(img->width(), 16);
    EXPECT_NE(err.find("/nonexistent/picture.png"), std::string::npos);
}

}  // namespace
