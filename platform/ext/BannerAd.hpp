#pragma once
// Stands in for the banner-ad kit: once set up with an ad unit id, it shows a placeholder strip
// at the bottom centre of the stage until it is removed.
#include <string>

#include "platform/ext/Extension.hpp"

namespace platform::ext {

class BannerAd : public Extension {
public:
    // The strip's height on the 640-wide stage.
    static constexpr double HEIGHT = 100;

    using Extension::Extension;

    void init(const std::string& adUnitId);
    // Ignored (and recorded) before init, as an uninitialised kit shows nothing.
    void show();
    void remove();
    bool isShowing() const { return overlayShown(); }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    std::string adUnitId_;
};

}  // namespace platform::ext
