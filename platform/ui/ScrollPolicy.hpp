#pragma once
#include <optional>
#include <string_view>

namespace platform::ui {

// Whether a scroll container may be scrolled along one axis by a finger: always, never, or only
// when its content is larger than its view.
enum class ScrollPolicy { Auto, On, Off };

// "auto", "on" or "off", as screens pass a policy along as text; anything else is no policy.
inline std::optional<ScrollPolicy> scrollPolicyFromText(std::string_view text) {
    if (text == "auto") return ScrollPolicy::Auto;
    if (text == "on") return ScrollPolicy::On;
    if (text == "off") return ScrollPolicy::Off;
    return std::nullopt;
}

}  // namespace platform::ui
