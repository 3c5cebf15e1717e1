/*
 * Installs a theme, creates controls and checks that each already has the theme's values when its
 * constructor returns. The installed theme is shared by controls created afterwards, so the order
 * matters: install, create, override, and uninstall at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Quad.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/SkinnedButton.hpp"
#include "platform/ui/TabBar.hpp"
#include "platform/ui/Theme.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;

namespace {

class GreyTheme : public Theme {
public:
    int lists = 0;
    void style(ProgressBar& bar) override {
        bar.setPadding(4);
        bar.setBackgroundSkin(makeRef<Quad>(10, 10, 0x222222));
    }
    void style(TabBar& tabs) override { tabs.setGap(2); }
    void style(SkinnedButton& button) override { button.setHorizontalPadding(12); }
    void style(List& list) override {
        ++lists;
        list.setDecelerationRate(0.99);
    }
};

TEST(Theme, StylesEachControlAsItIsMadeAndScreensMayOverride) {
    auto theme = std::make_unique<GreyTheme>();
    // Ownership moves into Theme::install, so this raw pointer is kept to read the counter and
    // must not be used once the theme is replaced.
    GreyTheme* installed = theme.get();
    Theme::install(std::move(theme));
    ProgressBar bar(80, 15);
    EXPECT_EQ(bar.padding(), 4);
    EXPECT_EQ(static_cast<Quad*>(bar.backgroundSkin())->color(), 0x222222u);
    TabBar tabs(300, 40);
    EXPECT_EQ(tabs.gap(), 2);
    tabs.setGap(6);  // the screen's own word wins
    EXPECT_EQ(tabs.gap(), 6);
    EXPECT_EQ(SkinnedButton("Yes").horizontalPadding(), 12);
    auto list = makeRef<List>(100, 100);
    EXPECT_EQ(list->decelerationRate(), 0.99);
    // Creating one list calls its style method exactly once.
    EXPECT_EQ(installed->lists, 1);

    // Removes the shared theme, so later controls, here and in other tests, get their own defaults
    // again.
    Theme::install(nullptr);
    ProgressBar plain(80, 15);
    EXPECT_EQ(plain.padding(), 0);
}

}  // namespace
