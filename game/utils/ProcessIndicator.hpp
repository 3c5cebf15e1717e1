#pragma once
// The busy sign shown while the game waits, above all for the game server. While it shows,
// the stage under it takes no touches, so a second action cannot start while one is under way.
// Every request that shows it hides it again with its own answer or failure; it stays up until
// the last of them is in.
#include "platform/core/Ref.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class ProcessIndicator : public platform::display::Sprite {
public:
    static constexpr double FRAME_RATE = 20;
    static constexpr double CLIP_ALPHA = 0.9;

    // Builds the clip from the loaded asset store's "loading_" pictures.
    ProcessIndicator();

    // The clip's size, shown or not; the root centres the indicator by it.
    double clipWidth() const;

    void play();
    void stop();

    // Shown while any wait that showed it is still open. These hide the container's own
    // visibility on purpose: the container stays visible, the clip comes and goes.
    bool visible() const { return waits_ > 0; }
    // True opens one wait (shows the clip, makes the stage untouchable, plays); false closes one
    // and, with none left, hides the clip and gives the touches back.
    void setVisible(bool shown);
    // Every wait is over at once (at logout nothing that was out will answer).
    void hideAll();
    // A request sent in the frame that opened a wait takes that wait as its own, so that its
    // failure closes it; a request that opened none closes nobody else's.
    bool claimWait();
    // At the end of a frame, waits nobody claimed are left to whoever opened them.
    void forgetUnclaimedWaits() { unclaimed_ = 0; }

    const char* kind() const override { return "ProcessIndicator"; }

private:
    void apply();

    platform::core::Ref<platform::display::MovieClip> clip_;
    int waits_ = 0;
    int unclaimed_ = 0;
};

}  // namespace game
