#pragma once
// What every device stand-in shares: it keeps a log of the calls made to it, so tests can
// read what the game asked of the phone, and it draws what a player would see in one overlay
// on top of the stage.
#include <string>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace platform::ext {

// The one value of an extension's status event: a code and a text (often JSON).
struct ExtensionStatus {
    std::string code;
    std::string text;
};

class Extension : public display::EventDispatcher {
public:
    explicit Extension(display::Stage& stage) : stage_(&stage) {}
    ~Extension() override;

    // Each call as "name(arguments)", oldest first.
    const std::vector<std::string>& calls() const { return calls_; }

protected:
    void record(std::string call) { calls_.push_back(std::move(call)); }
    // Puts `overlay` over everything on the stage, in place of the one shown before.
    void showOverlay(core::Ref<display::Sprite> overlay);
    void hideOverlay();
    bool overlayShown() const { return overlay_ && overlay_->stage() != nullptr; }
    display::Stage* stage() const { return stage_.get(); }

private:
    core::Weak<display::Stage> stage_;
    core::Ref<display::Sprite> overlay_;
    std::vector<std::string> calls_;
};

}  // namespace platform::ext
