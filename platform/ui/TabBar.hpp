#pragma once
// A row of tabs of equal width, one of them selected. A tap that begins and ends on a tab
// selects it; "change" (data: the index) follows every change of the selection. Each tab has a
// default and a selected skin and a label, made by factories that a theme or screen can set.
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/Skins.hpp"

namespace platform::ui {

class TabBar : public display::Sprite {
public:
    TabBar(double width, double height);

    // New tabs, named after their labels; the first is selected (no "change" for it).
    void setTabs(std::vector<std::string> labels);
    int numTabs() const { return static_cast<int>(tabs_.size()); }
    // "" for an index out of range.
    std::string labelAt(int index) const;
    // The tab's sprite: its skins and label.
    display::Sprite* tabAt(int index) const;

    // -1 when there are no tabs; an index out of range changes nothing.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    // Space between neighbouring tabs.
    double gap() const { return gap_; }
    void setGap(double gap);
    // Skins are stretched to a tab; the selected one shows over the default one.
    void setTabSkinFactories(SkinFactory defaultSkin, SkinFactory selectedSkin);
    // Labels fill their tab, centred; the factory gives their font, size and colour.
    void setLabelFactory(LabelFactory factory);

    display::Rectangle bounds(const display::DisplayObject* space) const override;
    std::string describe() const override;
    const char* kind() const override { return "TabBar"; }

private:
    struct Tab {
        core::Ref<display::Sprite> sprite;
        core::Ref<display::DisplayObject> defaultSkin, selectedSkin;
    };
    void rebuild();
    void showSelection();
    void onTouch(const display::TouchEvent& touch);

    double width_, height_;
    double gap_ = 0;
    std::vector<std::string> labels_;
    std::vector<Tab> tabs_;
    int selectedIndex_ = -1;
    int pressedTab_ = -1;
    SkinFactory defaultSkin_, selectedSkin_;
    LabelFactory labelFactory_;
};

}  // namespace platform::ui
