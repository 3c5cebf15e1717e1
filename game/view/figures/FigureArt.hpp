#pragma once
// The animated pictures of the home tower's figures: pixel art at 6 times size, facing right,
// not taking touches, on the stage's animation clock.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/MovieClip.hpp"

namespace game {

struct FigureArt {
    // The frames named `prefix` + 00, 01, ...; none when the asset store has no such frames.
    static platform::core::Ref<platform::display::MovieClip> make(const std::string& prefix,
                                                                  double fps);
    // The figure behind a display object, when it is one.
    static platform::display::MovieClip* clip(const platform::display::DisplayObject* object) {
        return dynamic_cast<platform::display::MovieClip*>(
            const_cast<platform::display::DisplayObject*>(object));
    }
};

}  // namespace game
