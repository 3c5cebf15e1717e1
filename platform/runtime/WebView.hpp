#pragma once
// Stands in for the phone's web view laid over the stage: a framed panel at the place asked
// for, with the page's title in its bar and the page's address as a link that opens it in the
// browser. It keeps the pages visited, so going back works as the game expects.
#include <string>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/App.hpp"

namespace platform::runtime {

class WebView {
public:
    WebView(App& app, display::Stage& stage);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Shows the panel over `viewport`, given in device pixels as the phone's view takes it.
    void show(display::Rectangle viewport);
    void loadUrl(const std::string& url);
    // What the bar reads, as a page's title would: the caller's words, in a font of its
    // language (none: the device's).
    void setTitle(const std::string& title, const std::string& fontName = "");
    // A line over the link that says what it does, in the title's font.
    void setCaption(const std::string& caption);
    bool canGoBack() const { return history_.size() > 1; }
    void goBack();
    // Takes the panel off the stage and forgets the pages.
    void dispose();

    bool isShowing() const { return panel_ && panel_->stage() != nullptr; }
    std::string url() const { return history_.empty() ? "" : history_.back(); }

private:
    void showAddress();
    // The title's font on every text of the panel.
    void showFonts();
    void removePanel();

    App& app_;
    core::Weak<display::Stage> stage_;
    core::Ref<display::Sprite> panel_;
    core::Ref<display::TextField> title_, address_, caption_;
    std::string titleText_, titleFont_, captionText_;
    std::vector<std::string> history_;
};

}  // namespace platform::runtime
