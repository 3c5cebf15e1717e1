#pragma once
// Settings that every part of the game reads: the client version, the edition and its font, the
// ads switch, the platform, the design stage, the community links and a few once-per-process
// flags. Nothing here is stored on the device.
//
// The open settings (game-server roots, settings host, community links, store pages, ad ids)
// point at the local server on loopback by default; `configure` takes them from the command line
// and the environment, and `useLocalServer` moves the defaults to the port the in-process server
// got.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class AppSettings {
public:
    // The three community pages of one edition.
    struct CommunityLinks {
        std::string home;    // opened outside the app from the title screen
        std::string notice;  // opened in the web view from the more-menu
        std::string tutor;   // the article that teaches the game
    };

    static constexpr std::string_view LATEST_APP_VERSION = "1.5.02";

    // Fixed at start-up by the entry class.
    static inline std::string sysLanguage;  // "ko" or "ja"; empty until chosen
    static inline std::string fontName;     // always equal to sysLanguage
    static inline bool isIOS = false;
    static inline int32_t width = 0;
    static inline int32_t height = 0;
    static inline double ratio = std::numeric_limits<double>::quiet_NaN();

    // Fixed by the display root's start.
    static inline bool isAdOn = true;
    static inline std::string TUTOR_URL;
    static inline std::string CAFE_NOTICE_URL;
    static inline std::string CAFE_URL;

    // The free build of the app: its application id (as the platform reports it, read afresh
    // by each caller) contains "free".
    static bool isFreeApp(std::string_view applicationId) {
        return applicationId.find("free") != std::string_view::npos;
    }

    // Once per process; they only ever go from false to true.
    static inline bool isBannerAdInit = false;
    static inline bool isRewardedVideoInit = false;
    static inline bool isAlreadyNotice = false;

    // Open settings. Game-server roots end in "/"; the settings host has no trailing "/".
    static const std::string& URL_KO();
    static const std::string& URL_JA();
    static const std::string& SETTINGS_HOST();
    static const std::string& STORE_URL_ANDROID();
    static const std::string& STORE_URL_IOS();
    // Banner-ad unit ids: a publisher prefix, 16 digits, "/" and 10 digits.
    static const std::string& AND_AD_PUB_ID();
    static const std::string& IOS_AD_PUB_ID();
    // Rewarded-video game ids, five digits each, per platform and ads switch.
    static const std::string& VIDEO_GAME_ID_IOS_AD_ON();
    static const std::string& VIDEO_GAME_ID_IOS_AD_OFF();
    static const std::string& VIDEO_GAME_ID_AND_AD_ON();
    static const std::string& VIDEO_GAME_ID_AND_AD_OFF();
    // The links of the edition of `language`: the Japanese set for "ja", else the Korean one.
    static const CommunityLinks& communityLinksFor(std::string_view language);

    // The origin the open settings default to until `useLocalServer` names another.
    static constexpr std::string_view DEFAULT_LOCAL_ORIGIN = "http://127.0.0.1:8470";

    // Takes the open settings from the environment (envp as main's third argument or `environ`,
    // may be null) and then from the command line, later ones winning. Options that are not
    // open settings are left for the program. Gives a message for a value that cannot be used.
    static std::optional<std::string> configure(int argc, const char* const* argv,
                                                const char* const* envp);
    // The open settings that were not configured now point at `origin` ("http://127.0.0.1:PORT").
    static void useLocalServer(std::string_view origin);
    // The options and environment variables of the open settings, for the program's --help.
    static std::string optionsHelp();

    // Back to the values of a fresh process.
    static void reset();
    // What a launch finds out about the device and the edition, forgotten as the app ends; the
    // open settings stay as configured.
    static void forgetDevice();
};

}  // namespace game
