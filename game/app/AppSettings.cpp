/*
 * Resolves the open settings from one table, whose rows name each setting's option, environment
 * variable, kind, destination and default. The command line, the environment and the local origin
 * only change the inputs held in a single process-wide state; apply then recomputes every value
 * from them, and the getters hand out references to the results. Any change to the inputs
 * therefore shows only after apply has run. The device and edition fields of the class lie outside
 * that state and are cleared separately.
 */
#include "game/app/AppSettings.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace game {

namespace {

// The finished values, one string for each row of the table. Only apply writes them, so a value
// set here by hand would be lost at the next apply.
struct OpenSettings {
    std::string urlKo, urlJa, settingsHost;
    AppSettings::CommunityLinks communityKo, communityJa;
    std::string storeAndroid, storeIos;
    std::string adUnitAndroid, adUnitIos;
    std::string videoIosAdOn, videoIosAdOff, videoAndroidAdOn, videoAndroidAdOff;
};

// The kind decides two things: how normalised checks and trims a given value, and whether apply
// puts the local origin before the default.
enum class Kind {
    Root,     // operation names are appended to it: kept with a trailing "/"
    Address,  // used as it is: kept without a trailing "/"
    Id,       // any non-empty text
};

struct OpenSetting {
    std::string_view option;
    std::string_view env;
    Kind kind;
    // A row must set either this or `link`; with both null, in() would have no string to refer to.
    std::string OpenSettings::*field;
    std::string AppSettings::CommunityLinks::*link;  // with `field` unset: a community link
    bool japanese;
    std::string_view fallback;  // appended to the local origin; an id is taken as it is

    // The row is constant but the string it leads to is writable. `japanese` counts only when
    // `field` is null.
    std::string& in(OpenSettings& s) const {
        if (field) return s.*field;
        return (japanese ? s.communityJa : s.communityKo).*link;
    }
};

using S = OpenSettings;
using L = AppSettings::CommunityLinks;

// The two server roots must stay at indices 0 and 1, because take fills them by position for the
// option that sets both. The array size must match the number of rows: a blank extra row would
// have neither member pointer set.
constexpr std::array<OpenSetting, 17> kOpenSettings{{
    {"--server-ko", "TALLOWBROOK_SERVER_KO", Kind::Root, &S::urlKo, nullptr, false, "/"},
    {"--server-ja", "TALLOWBROOK_SERVER_JA", Kind::Root, &S::urlJa, nullptr, false, "/"},
    {"--settings-host", "TALLOWBROOK_SETTINGS_HOST", Kind::Address, &S::settingsHost, nullptr,
     false, ""},
    {"--cafe-ko", "TALLOWBROOK_CAFE_KO", Kind::Address, nullptr, &L::home, false,
     "/cafe/tallowbrook"},
    {"--cafe-notice-ko", "TALLOWBROOK_CAFE_NOTICE_KO", Kind::Address, nullptr, &L::notice, false,
     "/cafe/tallowbrook/notice"},
    {"--tutor-ko", "TALLOWBROOK_TUTOR_KO", Kind::Address, nullptr, &L::tutor, false,
     "/cafe/tallowbrook/notice/1"},
    {"--cafe-ja", "TALLOWBROOK_CAFE_JA", Kind::Address, nullptr, &L::home, true,
     "/community/tallowbrook"},
    {"--cafe-notice-ja", "TALLOWBROOK_CAFE_NOTICE_JA", Kind::Address, nullptr, &L::notice, true,
     "/community/tallowbrook/notice"},
    {"--tutor-ja", "TALLOWBROOK_TUTOR_JA", Kind::Address, nullptr, &L::tutor, true,
     "/community/tallowbrook/notice/2397"},
    {"--store-android", "TALLOWBROOK_STORE_ANDROID", Kind::Address, &S::storeAndroid, nullptr,
     false, "/store/android/tallowbrook"},
    {"--store-ios", "TALLOWBROOK_STORE_IOS", Kind::Address, &S::storeIos, nullptr, false,
     "/store/ios/tallowbrook"},
    {"--ad-unit-android", "TALLOWBROOK_AD_UNIT_ANDROID", Kind::Id, &S::adUnitAndroid, nullptr,
     false, "tb-ads-pub-0000000000000001/0000000001"},
    {"--ad-unit-ios", "TALLOWBROOK_AD_UNIT_IOS", Kind::Id, &S::adUnitIos, nullptr, false,
     "tb-ads-pub-0000000000000001/0000000002"},
    {"--video-ios-ads-on", "TALLOWBROOK_VIDEO_IOS_ADS_ON", Kind::Id, &S::videoIosAdOn, nullptr,
     false, "10001"},
    {"--video-ios-ads-off", "TALLOWBROOK_VIDEO_IOS_ADS_OFF", Kind::Id, &S::videoIosAdOff, nullptr,
     false, "10002"},
    {"--video-android-ads-on", "TALLOWBROOK_VIDEO_ANDROID_ADS_ON", Kind::Id, &S::videoAndroidAdOn,
     nullptr, false, "10003"},
    {"--video-android-ads-off", "TALLOWBROOK_VIDEO_ANDROID_ADS_OFF", Kind::Id,
     &S::videoAndroidAdOff, nullptr, false, "10004"},
}};

// Both roots at once, for one server that serves both editions.
constexpr std::string_view kBothServers = "--server";
constexpr std::string_view kBothServersEnv = "TALLOWBROOK_SERVER";

struct State {
    // Kept without a trailing "/", since the non-empty address defaults in the table begin with
    // one.
    std::string origin{AppSettings::DEFAULT_LOCAL_ORIGIN};
    // What the command line and the environment gave, by option; useLocalServer keeps it.
    std::map<std::string_view, std::string> configured;
    // The root given for both editions at once; the settings file is fetched beside it unless
    // a settings host of its own is given, so one server address is enough to play.
    std::optional<std::string> bothServers;
    OpenSettings values;

    // Recomputes every row from scratch, so an entry dropped from `configured` falls back to its
    // default. A configured value wins, then, for the settings host alone, the shared server root,
    // then the default.
    void apply() {
        for (const OpenSetting& s : kOpenSettings) {
            auto it = configured.find(s.option);
            std::string value =
                s.kind == Kind::Id ? std::string(s.fallback) : origin + std::string(s.fallback);
            if (s.field == &OpenSettings::settingsHost && bothServers) {
                // The shared root was normalised as a Root and so ends in exactly one "/";
                // dropping that character gives the form an Address is kept in.
                value = bothServers->substr(0, bothServers->size() - 1);
            }
            s.in(values) = it != configured.end() ? it->second : value;
        }
    }
};

// Built on first use, so a reader never sees the settings before their defaults.
State& state() {
    static State s = [] {
        State fresh;
        fresh.apply();
        return fresh;
    }();
    return s;
}

bool isWebAddress(const std::string& text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        // The comparison is case-sensitive, and a scheme with nothing after it is refused.
        if (text.starts_with(scheme) && text.size() > scheme.size()) return true;
    }
    return false;
}

// The value as it is kept, or nothing when it cannot be used.
std::optional<std::string> normalised(Kind kind, std::string value) {
    if (kind == Kind::Id) {
        if (value.empty()) return std::nullopt;
        return value;
    }
    if (!isWebAddress(value)) return std::nullopt;
    while (value.ends_with('/')) value.pop_back();
    // Operation names are appended directly, so a root ending in "/api", "/api/" or "/api//" is
    // kept as "/api/" in each case.
    if (kind == Kind::Root) value += '/';
    return value;
}

// Records `raw` for `option` (one of the table's, or the two roots at once).
std::optional<std::string> take(std::string_view option, Kind kind, const std::string& raw,
                                std::string_view source) {
    // An empty result means success here, and text is the error message. Only the inputs change;
    // the caller has to run apply afterwards.
    std::optional<std::string> value = normalised(kind, raw);
    if (!value) {
        std::string want = kind == Kind::Id ? "a value" : "an http:// or https:// address";
        return std::string(source) + ": \"" + raw + "\" is not " + want;
    }
    auto& configured = state().configured;
    if (option == kBothServers) {
        state().bothServers = *value;
        // Overwrites earlier per-edition roots as well, so on the command line the order counts: a
        // per-edition option refines the shared one only when it comes after it.
        configured[kOpenSettings[0].option] = *value;
        configured[kOpenSettings[1].option] = *value;
    } else {
        // The map's keys are views, not copies. A key from the command line points into argv,
        // whose strings must therefore outlive the entry.
        configured[option] = *value;
    }
    return std::nullopt;
}

const char* environmentValue(const char* const* envp, std::string_view name) {
    if (!envp) return nullptr;
    for (; *envp; ++envp) {
        std::string_view entry(*envp);
        // Requiring "=" right after the name stops TALLOWBROOK_SERVER from matching an entry for
        // TALLOWBROOK_SERVER_KO. The size test comes first so that the index stays in range.
        if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=') {
            // Points into the environment block itself. An entry with nothing after "=" gives an
            // empty string rather than null, and take then refuses it.
            return *envp + name.size() + 1;
        }
    }
    return nullptr;
}

std::optional<Kind> kindOfOption(std::string_view option) {
    if (option == kBothServers) return Kind::Root;
    for (const OpenSetting& s : kOpenSettings) {
        if (s.option == option) return s.kind;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AppSettings::configure(int argc, const char* const* argv,
                                                  const char* const* envp) {
    // The general variable goes first so that a per-edition one can refine it.
    if (const char* v = environmentValue(envp, kBothServersEnv)) {
        if (auto error = take(kBothServers, Kind::Root, v, kBothServersEnv)) return error;
    }
    for (const OpenSetting& s : kOpenSettings) {
        if (const char* v = environmentValue(envp, s.env)) {
            if (auto error = take(s.option, s.kind, v, s.env)) return error;
        }
    }
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        std::string_view arg(argv[i]);
        // Without "=", find gives npos and substr returns the whole argument; the size comparison
        // below relies on this to tell the two spellings apart.
        std::string_view option = arg.substr(0, arg.find('='));
        std::optional<Kind> kind = kindOfOption(option);
        if (!kind) continue;
        std::string value;
        if (option.size() < arg.size()) {
            value = std::string(arg.substr(option.size() + 1));
        } else if (i + 1 < argc && argv[i + 1]) {
            // The next argument is consumed whatever it looks like, and advancing `i` keeps it
            // from being read as an option itself.
            value = argv[++i];
        } else {
            return std::string(option) + " needs a value";
        }
        if (auto error = take(option, *kind, value, option)) return error;
    }
    // Runs once, after all sources are recorded. An error returns before this point, so the
    // getters still give their former values.
    state().apply();
    return std::nullopt;
}

void AppSettings::useLocalServer(std::string_view origin) {
    State& s = state();
    s.origin = std::string(origin);
    while (s.origin.ends_with('/')) s.origin.pop_back();
    // Configured values survive the move, because apply prefers them to the new origin.
    s.apply();
}

std::string AppSettings::optionsHelp() {
    auto line = [](std::string_view option, std::string_view env) {
        std::string text = "  " + std::string(option) + " URL";
        // Pads the first column to 34 characters, with at least one space after a longer text.
        // "--server" makes 14 characters and gets 20 spaces.
        text.resize(std::max<size_t>(text.size() + 1, 34), ' ');
        return text + "or " + std::string(env) + "\n";
    };
    std::string help = line(kBothServers, kBothServersEnv);
    for (const OpenSetting& s : kOpenSettings) {
        std::string text = line(s.option, s.env);
        // The replacement is also four characters long, so the second column stays aligned.
        if (s.kind == Kind::Id) text.replace(text.find(" URL"), 4, " ID ");
        help += text;
    }
    return help;
}

// Like the getters below, this refers to a string that lives as long as the process but changes
// with the next apply; copy it to keep the present value.
const std::string& AppSettings::URL_KO() {
    return state().values.urlKo;
}
const std::string& AppSettings::URL_JA() {
    return state().values.urlJa;
}
const std::string& AppSettings::SETTINGS_HOST() {
    return state().values.settingsHost;
}
const std::string& AppSettings::STORE_URL_ANDROID() {
    return state().values.storeAndroid;
}
const std::string& AppSettings::STORE_URL_IOS() {
    return state().values.storeIos;
}
const std::string& AppSettings::AND_AD_PUB_ID() {
    return state().values.adUnitAndroid;
}
const std::string& AppSettings::IOS_AD_PUB_ID() {
    return state().values.adUnitIos;
}
const std::string& AppSettings::VIDEO_GAME_ID_IOS_AD_ON() {
    return state().values.videoIosAdOn;
}
const std::string& AppSettings::VIDEO_GAME_ID_IOS_AD_OFF() {
    return state().values.videoIosAdOff;
}
const std::string& AppSettings::VIDEO_GAME_ID_AND_AD_ON() {
    return state().values.videoAndroidAdOn;
}
const std::string& AppSettings::VIDEO_GAME_ID_AND_AD_OFF() {
    return state().values.videoAndroidAdOff;
}

const AppSettings::CommunityLinks& AppSettings::communityLinksFor(std::string_view language) {
    const OpenSettings& v = state().values;
    return language == "ja" ? v.communityJa : v.communityKo;
}

void AppSettings::reset() {
    forgetDevice();
    State& s = state();
    s.origin = std::string(DEFAULT_LOCAL_ORIGIN);
    s.configured.clear();
    s.bothServers.reset();
    // The inputs must be back at their defaults before this, or the old settings would be computed
    // again.
    s.apply();
}

// These values repeat the initialisers in the class, so a changed default has to be changed in
// both places.
void AppSettings::forgetDevice() {
    sysLanguage.clear();
    fontName.clear();
    isIOS = false;
    width = 0;
    height = 0;
    // NaN marks the ratio as not yet known and carries through arithmetic. It compares unequal
    // even to itself, so test for it with std::isnan.
    ratio = std::numeric_limits<double>::quiet_NaN();
    isAdOn = true;
    TUTOR_URL.clear();
    CAFE_NOTICE_URL.clear();
    CAFE_URL.clear();
    isBannerAdInit = false;
    isRewardedVideoInit = false;
    isAlreadyNotice = false;
}

}  // namespace game
