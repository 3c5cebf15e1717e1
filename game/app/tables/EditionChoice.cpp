/*
 * Sets the shared floor count and builds the matching tables in one step, so a caller gets both
 * from the same edition.
 */
#include "game/app/tables/EditionChoice.hpp"

#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/XmlData_JA.hpp"
#include "game/app/tables/XmlData_KO.hpp"

namespace game {

// The match is exact: "JA" or "ja-JP" gets the Korean edition. The caller owns the tables.
std::unique_ptr<IXmlData> chooseEdition(std::string_view sysLanguage) {
    if (sysLanguage == "ja") {
        GameSetting::MAX_AVAIL_FLOOR = GameSetting::TOWER_FLOORS_JA;
        return std::make_unique<XmlData_JA>();
    }
    GameSetting::MAX_AVAIL_FLOOR = GameSetting::TOWER_FLOORS_KO;
    return std::make_unique<XmlData_KO>();
}

}  // namespace game
