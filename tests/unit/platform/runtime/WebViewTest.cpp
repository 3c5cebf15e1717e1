/*
 * Drives a WebView on a harness stage: it loads two addresses, goes back, taps the button that
 * opens the page outside, and disposes of the view. The checks read the stage objects by name and
 * the list of opened addresses kept by the app.
 */
#include "platform/runtime/WebView.hpp"

#include <gtest/gtest.h>

#include "platform/testing/Harness.hpp"

using platform::core::makeRef;
using platform::runtime::App;
using platform::runtime::AppConfig;
using platform::runtime::WebView;

TEST(WebView, ShowsTheAddressGoesBackAndOpensOutside) {
    platform::testing::Harness harness(1136);
    AppConfig config;
    config.openUrlsOutside = false;
    config.screenWidth = 1280;
    // The screen is 2272 pixels high and the stage 1136 units, so two pixels make one unit and the
    // panel's y of 160 becomes 80.
    config.screenHeight = 2272;
    auto app = makeRef<App>(config, harness.clock());
    {
        WebView view(*app, harness.stage());
        view.show({0, 160, 1280, 1900});
        view.loadUrl("https://cafe.example.org/notice");
        view.loadUrl("https://cafe.example.org/notice/12");
        ASSERT_TRUE(view.isShowing());
        auto* panel = harness.find("webView");
        ASSERT_NE(panel, nullptr);
        EXPECT_DOUBLE_EQ(panel->y(), 80) << "device pixels become stage units";
        // This pointer is used again after goBack, so the view must update the same text field and
        // not build a new one.
        auto* address = dynamic_cast<platform::display::TextField*>(harness.find("webViewAddress"));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->text(), "https://cafe.example.org/notice/12");

        EXPECT_TRUE(view.canGoBack());
        view.goBack();
        EXPECT_FALSE(view.canGoBack());
        view.goBack();  // nothing to go back to: stays
        EXPECT_EQ(address->text(), "https://cafe.example.org/notice");

        ASSERT_TRUE(harness.tap("webViewOpenOutside"));
        // The address opened is the one now shown, not the last one loaded.
        EXPECT_EQ(app->openedUrls(), std::vector<std::string>{"https://cafe.example.org/notice"});
        view.dispose();
        EXPECT_FALSE(view.isShowing());
        EXPECT_EQ(harness.find("webView"), nullptr);
    }
    // The view's destructor ran after an explicit dispose, and nothing may be left on the stage.
    EXPECT_EQ(harness.stage().numChildren(), 0);
}
