#pragma once
// Picks the edition's tables once at start-up: "ja" is the Japanese edition with its 25-floor
// tower, every other language the Korean one with 40 floors.
#include <memory>
#include <string_view>

#include "game/app/tables/IXmlData.hpp"

namespace game {

std::unique_ptr<IXmlData> chooseEdition(std::string_view sysLanguage);

}  // namespace game
