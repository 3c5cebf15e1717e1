#pragma once
// What a theme hands a control: factories, since one picture or label can sit in one place only.
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextField.hpp"

namespace platform::ui {

using SkinFactory = std::function<core::Ref<display::DisplayObject>()>;
using LabelFactory = std::function<core::Ref<display::TextField>()>;

}  // namespace platform::ui
