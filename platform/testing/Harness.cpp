/*
 * Drives a stage from a test: advance moves time, touches and keys go in, and the outcome is read
 * by name, as a text dump or as pixels. Names lead through find to a visible object, whose bounds
 * in stage space give the point to touch. A touch goes to a position and not to an object, so the
 * tap by name also checks what lies there. The output for pictures is made on first use and then
 * kept.
 */
#include "platform/testing/Harness.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/display/FindVisible.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/render/SdlOutput.hpp"

namespace platform::testing {

using display::DisplayObject;
using display::Point;
using display::TouchPhase;

namespace {

// Writes one line for each object, indented two spaces a level, parents before their children;
// only sprites are descended into.
void dumpInto(const DisplayObject& o, int depth, std::string& out) {
    out.append(depth * 2, ' ');
    out += o.describe();
    out += '\n';
    if (auto* s = dynamic_cast<const display::Sprite*>(&o))
        for (auto& c : s->children()) dumpInto(*c, depth + 1, out);
}

}  // namespace

// A frame rate of 0 or less becomes 60, and the stage is 640 units wide whatever its height.
Harness::Harness(double stageHeight, double fps)
    : fps_(fps > 0 ? fps : 60), stage_(core::makeRef<display::Stage>(640, stageHeight)) {}

Harness::~Harness() {
    // The stage goes before the output, which the stage's textures may still be uploaded to.
    stage_->dispose();
    stage_ = nullptr;
}

void Harness::advance(double seconds) {
    if (seconds <= 0) return;
    // Rounds up so that a step is about one frame at most; the tiny subtraction stops a rounding
    // error from adding a frame. At 60 fps, 0.06 s is 3.6 frames, so 4 steps of 0.015 s.
    int frames = std::max(1, int(std::ceil(seconds * fps_ - 1e-9)));
    double step = seconds / frames;
    for (int i = 0; i < frames; ++i) {
        clock_.advance(step);
        stage_->advanceTime(step);
        // Hooks come last, when the clock and the stage have both moved by this step.
        for (size_t h = 0; h < hooks_.size(); ++h) hooks_[h](step);
    }
}

core::Ref<DisplayObject> Harness::tap(Point at) {
    // Looked up and held before the touches, whose listeners may take the object off the stage.
    core::Ref<DisplayObject> hit(stage_->hitTest(at));
    stage_->touch(TouchPhase::Began, at);
    stage_->touch(TouchPhase::Ended, at);
    return hit;
}

DisplayObject* Harness::findOrSay(std::string_view name) const {
    DisplayObject* target = find(name);
    if (!target)
        std::fprintf(stderr, "harness: nothing visible named \"%.*s\" on the stage\n",
                     int(name.size()), name.data());
    return target;
}

Point Harness::centreOf(const DisplayObject& target) const {
    const display::Rectangle b = target.bounds(stage_.get());
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// True means only that the name was found; something else may have been hit.
bool Harness::tapThrough(std::string_view name) {
    DisplayObject* target = findOrSay(name);
    if (!target) return false;
    tap(centreOf(*target));
    return true;
}

bool Harness::tap(std::string_view name) {
    DisplayObject* target = findOrSay(name);
    if (!target) return false;
    const Point centre = centreOf(*target);
    core::Ref<DisplayObject> keep(target);
    // Whether the finger lands on the target is read before the tap, which may take it apart.
    core::Ref<DisplayObject> under(stage_->hitTest(centre));
    // A hit on a descendant counts as well, since a touch on a container often lands on something
    // inside it.
    const bool onTarget = under.get() == target || (under && target->isAncestorOf(*under));
    core::Ref<DisplayObject> hit = tap(centre);
    // The touch has gone out either way; the result tells whether the named object was under it.
    if (onTarget) return true;
    std::fprintf(stderr, "harness: \"%.*s\" at (%g, %g) is covered by %s\n", int(name.size()),
                 name.data(), centre.x, centre.y, hit ? hit->describe().c_str() : "nothing");
    return false;
}

void Harness::drag(Point from, Point to, int steps) {
    // At least one step, as the loop divides by it. With 4 steps from x = 0 to x = 100 the moves
    // go to 25, 50, 75 and 100, with a frame after each.
    steps = std::max(1, steps);
    stage_->touch(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps;
        stage_->touch(TouchPhase::Moved,
                      {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frame();
    }
    stage_->touch(TouchPhase::Ended, to);
}

bool Harness::pressBack() {
    bool handled = stage_->key(display::KeyboardEvent::BACK, true);
    // Lets the key go again; only the press decides whether back was handled.
    stage_->key(display::KeyboardEvent::BACK, false);
    return handled;
}

DisplayObject* Harness::find(std::string_view name) const {
    return display::findVisible(*stage_, name);
}

std::string Harness::dump() const {
    std::string out;
    dumpInto(*stage_, 0, out);
    return out;
}

render::SdlOutput* Harness::output() {
    // Nothing is kept when no output could be made, so the next call tries again.
    if (output_) return output_.get();
    const int width = int(std::lround(stage_->stageWidth()));
    const int height = int(std::lround(stage_->stageHeight()));
    // A real window on request, to hold its pictures against the headless ones.
    const char* window = std::getenv(kWindowEnv);
    if (window && *window) output_ = render::SdlOutput::openWindow("Tallow Brook", width, height);
    // Also reached when a window was asked for but did not open.
    if (!output_) output_ = render::SdlOutput::headless(width, height);
    return output_.get();
}

bool Harness::screenshot(const std::string& path) {
    auto* out = output();
    return out && out->screenshot(*stage_, path);
}

std::optional<uint32_t> Harness::pixel(display::Point at) {
    auto* out = output();
    if (!out) return std::nullopt;
    // Rounds down rather than towards zero, so -0.5 becomes -1 and not column 0.
    return out->pixel(*stage_, int(std::floor(at.x)), int(std::floor(at.y)));
}

}  // namespace platform::testing
