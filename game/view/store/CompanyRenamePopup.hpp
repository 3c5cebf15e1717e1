#pragma once
// The rename popup: a name input with the sign-up screen's rules, a check button beside it,
// three red answer lines on one spot under it (taken, enter a name, free; all hidden at first)
// and the change button. Its close button puts it away without a change: the bought right
// stays with the server. Each tap is reported to the owner.
#include <functional>
#include <string>

#include "game/utils/Ink.hpp"
#include "game/view/store/StorePopupFrame.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/TextInput.hpp"

namespace game {

class CompanyRenamePopup : public StorePopupFrame {
public:
    static constexpr double PANEL_WIDTH = 540;
    static constexpr double PANEL_HEIGHT = 340;
    static constexpr int NAME_MAX_CHARS = 16;
    static constexpr uint32_t LINE_COLOR = Ink::RED;

    enum class Press { Check, Change, Cancel };
    using OnPress = std::function<void(Press)>;

    CompanyRenamePopup(const Layout& layout, OnPress onPress);

    // The name as typed.
    const std::string& typedName() const;
    platform::ui::TextInput& input() const { return *input_; }
    // The lines: the name is taken, enter a name, the name is free.
    using Line = platform::core::Ref<platform::display::TextField>;
    const Line& takenLine() const { return taken_; }
    const Line& enterNameLine() const { return enterName_; }
    const Line& freeLine() const { return free_; }

    const char* kind() const override { return "CompanyRenamePopup"; }

private:
    Line addLine(const char* name, const char* textKey);

    OnPress onPress_;
    platform::core::Ref<platform::ui::TextInput> input_;
    Line taken_, enterName_, free_;
};

}  // namespace game
