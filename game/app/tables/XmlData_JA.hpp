#pragma once
// The Japanese edition's tables.
#include "game/app/tables/EmbeddedXmlData.hpp"

namespace game {

class XmlData_JA : public EmbeddedXmlData {
public:
    XmlData_JA() : EmbeddedXmlData("ja") {}
};

}  // namespace game
