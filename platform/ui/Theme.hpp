#pragma once
// The look of the controls: a theme gives each kind of control its pictures and label styles.
// A control asks the installed theme to style it when it is made, so whatever a screen sets on
// it afterwards wins over the theme.
#include <memory>

namespace platform::ui {

class ScrollContainer;
class List;
class TabBar;
class PickerList;
class TextInput;
class ProgressBar;
class SkinnedButton;

class Theme {
public:
    virtual ~Theme() = default;
    virtual void style(ScrollContainer&) {}
    virtual void style(List&) {}
    virtual void style(TabBar&) {}
    virtual void style(PickerList&) {}
    virtual void style(TextInput&) {}
    virtual void style(ProgressBar&) {}
    virtual void style(SkinnedButton&) {}

    // Null: controls keep their plain look.
    static void install(std::unique_ptr<Theme> theme) { installed_ = std::move(theme); }
    static Theme* installed() { return installed_.get(); }

    template <class Control>
    static void styleControl(Control& control) {
        if (installed_) installed_->style(control);
    }

private:
    static inline std::unique_ptr<Theme> installed_;
};

}  // namespace platform::ui
