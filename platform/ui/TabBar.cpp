/*
 * Builds a row of equally wide tabs from a list of labels and tracks which one is selected. New
 * labels, gaps or factories run rebuild(), which drops the tab sprites and makes new ones, while a
 * new selection only switches skins in showSelection(). A tap goes through onTouch() to
 * setSelectedIndex(), which sends the change event. labels_ and tabs_ run in parallel, so that one
 * index fits both.
 */
#include "platform/ui/TabBar.hpp"

#include <algorithm>

#include "platform/display/Quad.hpp"
#include "platform/ui/SlicedImage.hpp"
#include "platform/ui/Theme.hpp"

namespace platform::ui {

using display::DisplayObject;
using display::Event;
using display::TouchEvent;
using display::TouchPhase;

namespace {
core::Ref<DisplayObject> plainSkin(uint32_t rgb) {
    // The size here does not matter, since rebuild() stretches the skin to its tab.
    return core::makeRef<display::Quad>(10, 10, rgb);
}

// A tab takes touches over its whole box, its skins' transparent parts too.
class TabSprite : public display::Sprite {
public:
    TabSprite(double width, double height) : width_(width), height_(height) {}
    // Answering with the sprite itself rather than a child lets onTouch() find the tab by
    // comparing pointers.
    DisplayObject* hitTest(display::Point local) override {
        return isHittable() && display::Rectangle{0, 0, width_, height_}.contains(local) ? this
                                                                                         : nullptr;
    }
    const char* kind() const override { return "Tab"; }

private:
    double width_, height_;
};
}  // namespace

TabBar::TabBar(double width, double height) : width_(width), height_(height) {
    addEventListener(TouchEvent::TOUCH,
                     [this](Event& e) { onTouch(static_cast<const TouchEvent&>(e)); });
    Theme::styleControl(*this);
}

void TabBar::setTabs(std::vector<std::string> labels) {
    labels_ = std::move(labels);
    // An empty list needs -1, because describe() looks up labels_ for any index from 0 up.
    selectedIndex_ = labels_.empty() ? -1 : 0;
    rebuild();
}

std::string TabBar::labelAt(int index) const {
    return index >= 0 && index < numTabs() ? labels_[index] : std::string();
}

// The pointer is to the present sprite. The next rebuild() replaces it, so callers should ask
// again rather than keep it.
display::Sprite* TabBar::tabAt(int index) const {
    return index >= 0 && index < numTabs() ? tabs_[index].sprite.get() : nullptr;
}

void TabBar::setSelectedIndex(int index) {
    if (index < 0 || index >= numTabs() || index == selectedIndex_) return;
    // The index and the skins change before the event goes out, so a listener sees the new
    // selection. Choosing the selected tab again has already returned above and sends nothing.
    selectedIndex_ = index;
    showSelection();
    dispatchEventWith(Event::CHANGE, false, index);
}

void TabBar::setGap(double gap) {
    gap_ = gap;
    rebuild();
}

void TabBar::setTabSkinFactories(SkinFactory defaultSkin, SkinFactory selectedSkin) {
    defaultSkin_ = std::move(defaultSkin);
    selectedSkin_ = std::move(selectedSkin);
    rebuild();
}

void TabBar::setLabelFactory(LabelFactory factory) {
    labelFactory_ = std::move(factory);
    rebuild();
}

// The selection outlives a new gap or factory, since selectedIndex_ is not touched here and
// showSelection() applies it to the new tabs.
void TabBar::rebuild() {
    removeChildren(0, -1, true);
    tabs_.clear();
    int n = static_cast<int>(labels_.size());
    if (n == 0) return;
    // Gaps lie between tabs only: 3 tabs in a width of 320 with a gap of 10 are (320 - 20) / 3 =
    // 100 wide and start at 0, 110 and 220. Gaps that use up the whole width give tabs of width 0.
    double tabWidth = std::max(0.0, (width_ - gap_ * (n - 1)) / n);
    for (int i = 0; i < n; ++i) {
        Tab tab{core::makeRef<TabSprite>(tabWidth, height_),
                defaultSkin_ ? defaultSkin_() : plainSkin(0xC8C8C8),
                selectedSkin_ ? selectedSkin_() : plainSkin(0xFFFFFF)};
        tab.sprite->setName(labels_[i]);
        tab.sprite->setX(i * (tabWidth + gap_));
        // The order of adding is the order of drawing: default skin, selected skin, then the label
        // on top. A factory may return null, and the tab then goes without that part.
        for (auto* skin : {tab.defaultSkin.get(), tab.selectedSkin.get()}) {
            if (!skin) continue;
            SlicedImage::stretch(*skin, tabWidth, height_);
            skin->setTouchable(false);
            tab.sprite->addChild(core::Ref<DisplayObject>(skin));
        }
        core::Ref<display::TextField> label =
            labelFactory_ ? labelFactory_() : core::makeRef<display::TextField>(0, 0);
        if (label) {
            label->setSize(tabWidth, height_);
            label->setText(labels_[i]);
            label->setTouchable(false);
            tab.sprite->addChild(label);
        }
        addChild(tab.sprite);
        tabs_.push_back(std::move(tab));
    }
    showSelection();
}

void TabBar::showSelection() {
    for (int i = 0; i < numTabs(); ++i) {
        bool selected = i == selectedIndex_;
        if (tabs_[i].selectedSkin) tabs_[i].selectedSkin->setVisible(selected);
        // The default skin hides only where a selected skin takes its place; without one, the
        // selected tab keeps its default look.
        if (tabs_[i].defaultSkin)
            tabs_[i].defaultSkin->setVisible(!selected || !tabs_[i].selectedSkin);
    }
}

void TabBar::onTouch(const TouchEvent& touch) {
    switch (touch.phase()) {
        case TouchPhase::Began:
            // A press in a gap matches no tab and leaves -1, so lifting the finger over a tab
            // afterwards selects nothing.
            pressedTab_ = -1;
            for (int i = 0; i < numTabs(); ++i)
                if (touch.pressed() == tabs_[i].sprite.get()) pressedTab_ = i;
            break;
        case TouchPhase::Ended:
            if (pressedTab_ >= 0 && touch.isOver(*tabs_[pressedTab_].sprite))
                setSelectedIndex(pressedTab_);
            pressedTab_ = -1;
            break;
        case TouchPhase::Cancelled:
            pressedTab_ = -1;
            break;
        case TouchPhase::Moved:
            break;
    }
}

// The box is the size given to the constructor, whatever the tabs cover, and stays the same when
// there are none.
display::Rectangle TabBar::bounds(const DisplayObject* space) const {
    return transformationMatrixTo(space).apply(display::Rectangle{0, 0, width_, height_});
}

std::string TabBar::describe() const {
    std::string s = DisplayObject::describe();
    if (selectedIndex_ >= 0) s += " selected=\"" + labels_[selectedIndex_] + "\"";
    return s;
}

}  // namespace platform::ui
