#pragma once
// The title screen in the game: put up at the start and again after a logout, once its
// pictures are loaded anew. The screen hands the load answer over with "loadComplete" and then
// takes itself off; there is only ever one.
#include <filesystem>
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/runtime/AssetManager.hpp"

namespace game {
class IntroScreen;
}

namespace game::screens {

class TitleDesk : public platform::core::RefCounted {
public:
    struct Wiring {
        // The device's save, restored before each title screen.
        std::function<void()> restoreSave;
        // The screen's "loadComplete".
        std::function<void(platform::display::Event&)> loadComplete;
        // Where the title screen's pictures lie.
        std::function<std::filesystem::path()> introFolder;
    };

    // The screen lies in `host`; `assets` may be none (no pictures are loaded again then).
    TitleDesk(platform::display::Sprite& host, platform::runtime::AssetManager* const& assets,
              Wiring wiring);
    ~TitleDesk() override;

    // Restores the save and puts up a fresh title screen.
    void showIntroScreen();
    // The road back after logout: the pictures are loaded again, then a fresh title screen
    // comes. Two logouts close together still bring one.
    void reloadIntroScreen();
    // The load took over, or the session's pieces went: the screen is not held any more.
    void forget();

private:
    platform::display::Sprite& host_;
    platform::runtime::AssetManager* const& assets_;
    const Wiring wiring_;
    platform::core::Ref<IntroScreen> intro_;
    // A title screen on its way.
    bool isIntroReloading_ = false;
};

}  // namespace game::screens
