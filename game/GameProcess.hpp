#pragma once
// One run of the game on this device: the sound output, the asset store and the HTTP client
// that the entry class is launched with, and the entry class itself.
#include <memory>

#include "game/Tallowbrook.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/CurlHttp.hpp"
#include "platform/runtime/SoundMixer.hpp"

namespace game {

class GameProcess {
public:
    struct Device {
        platform::runtime::AppConfig config;
        std::filesystem::path assetFolders;
        std::filesystem::path builtinPictures;
        platform::runtime::SoundMixer::Output sound = platform::runtime::SoundMixer::Output::Null;
    };

    // Launches the game on `stage`, timed by `clock`. Throws std::invalid_argument when the
    // game server would be reached unprotected.
    GameProcess(platform::display::Stage& stage, const platform::runtime::Clock& clock,
                const Device& device);

    // What the app held for the whole run, forgotten once its process is gone, so that the next
    // launch in this program starts as a new process would; the open settings stay.
    static void forgetProcessState();

    Tallowbrook& game() { return *game_; }
    platform::runtime::App& app() { return app_; }
    platform::runtime::CurlHttp& http() { return http_; }

private:
    platform::runtime::App app_;
    platform::runtime::SoundMixer mixer_;
    platform::runtime::AssetManager assets_;
    platform::runtime::CurlHttp http_;
    std::unique_ptr<Tallowbrook> game_;
};

}  // namespace game
