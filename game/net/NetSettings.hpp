#pragma once
// The process-wide values the game-server client is made with.
#include <string>

namespace game {

struct NetSettings {
    // As the app's settings hold them once start-up has fixed the edition.
    static NetSettings fromAppSettings();

    std::string rootKo;  // the Korean edition's game server, ending in "/"
    std::string rootJa;  // the Japanese edition's game server
    std::string settingsHost;
    std::string sysLanguage;  // "ko" or "ja"
    std::string version;      // the app version sent with every request
};

}  // namespace game
