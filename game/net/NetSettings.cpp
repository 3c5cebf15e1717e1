/*
 * Copies the app's current settings into one value, filled by position, so the order must match
 * the struct's fields.
 */
#include "game/net/NetSettings.hpp"

#include "game/app/AppSettings.hpp"

namespace game {

NetSettings NetSettings::fromAppSettings() {
    return {AppSettings::URL_KO(), AppSettings::URL_JA(), AppSettings::SETTINGS_HOST(),
            AppSettings::sysLanguage, std::string(AppSettings::LATEST_APP_VERSION)};
}

}  // namespace game
