#pragma once
// Runs a stage headless on a manual clock, as a player would drive it: time passes in frames,
// taps go through real hit testing (a covered object cannot be tapped), the back key, typing,
// a text dump of the display tree and screenshots.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Stage.hpp"
#include "platform/runtime/Clock.hpp"

namespace platform::render {
class SdlOutput;
}

namespace platform::testing {

class Harness {
public:
    explicit Harness(double stageHeight = 1136, double fps = 60);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    display::Stage& stage() { return *stage_; }
    runtime::ManualClock& clock() { return clock_; }

    // Runs after the stage in every frame, with the frame's seconds (timers, network polling).
    void onFrame(std::function<void(double)> hook) { hooks_.push_back(std::move(hook)); }
    // Moves time on by `seconds` in frames of at most 1/fps.
    void advance(double seconds);
    void frame() { advance(1.0 / fps_); }

    // A finger down and up at a stage point; returns the object that was hit, held so that a
    // tap that disposes what it hit (a close button) leaves it readable.
    core::Ref<display::DisplayObject> tap(display::Point at);
    // Taps the centre of the visible object of that name on the stage. False, with the reason
    // on stderr, when there is none or something else is on top of it there (the finger then
    // lands on that).
    bool tap(std::string_view name);
    // Taps the centre of the visible object of that name whether or not it takes touches: the
    // finger lands on whatever lies there. False, with the reason on stderr, when there is none.
    bool tapThrough(std::string_view name);
    // Presses, moves in `steps` frames and lets go.
    void drag(display::Point from, display::Point to, int steps = 10);
    // True when the game handled the back key (else the app would close).
    bool pressBack();
    // Typed text for the focused object.
    void type(std::string_view text) { stage_->textInput(text); }

    // The first visible object of that name on the stage, depth first; null when none.
    display::DisplayObject* find(std::string_view name) const;
    // Every object on the stage, one line each, indented by depth.
    std::string dump() const;
    // Draws the stage at one pixel per unit into a PNG.
    bool screenshot(const std::string& path);
    // The colour (0xRRGGBB) drawn at a stage point, as a screenshot would show it.
    std::optional<uint32_t> pixel(display::Point at);

private:
    // Headless, or a real window while the environment names `kWindowEnv`.
    render::SdlOutput* output();
    static constexpr const char* kWindowEnv = "TB_HARNESS_WINDOW";
    display::DisplayObject* findOrSay(std::string_view name) const;
    display::Point centreOf(const display::DisplayObject& target) const;

    runtime::ManualClock clock_;
    double fps_;
    core::Ref<display::Stage> stage_;
    std::vector<std::function<void(double)>> hooks_;
    std::unique_ptr<render::SdlOutput> output_;
};

}  // namespace platform::testing
