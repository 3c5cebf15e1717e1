#pragma once
// Stands in for the banner-ad kit: once set up with an ad unit id, it shows a placeholder strip
// at the bottom centre of the stage until it is removed.
#include <string>

#include "platform/ext/Extension.hpp"

namespace platform::ext {

class BannerAd : public Extension {
public:
    // The strip's height on a 640 x 1136 stage. A phone banner takes the same share of every
    // screen's height: taller on a tall phone, shorter on a tablet.
    static constexpr double HEIGHT = 100;
    static constexpr double DESIGN_HEIGHT = 1136;
    // Whole units, on a stage `stageHeight` high (its fraction cut off first).
    static int heightOn(double stageHeight);

    using Extension::Extension;

    void init(const std::string& adUnitId);
    // The words the strip shows and their font family (none: the device's own), in the app's
    // language; until set, an English stand-in.
    void setLabel(const std::string& text, const std::string& fontName);
    // Ignored (and recorded) before init, as an uninitialised kit shows nothing.
    void show();
    void remove();
    bool isShowing() const { return overlayShown(); }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    std::string adUnitId_;
    std::string label_ = "Advertisement";
    std::string labelFont_;
};

}  // namespace platform::ext
