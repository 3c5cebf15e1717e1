#pragma once

namespace platform::display {

// How a picture mixes with what lies under it. `Auto` takes the parent's mode.
enum class BlendMode { Auto, Normal, Add, None };

}  // namespace platform::display
