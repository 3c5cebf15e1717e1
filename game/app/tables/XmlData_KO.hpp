#pragma once
// The Korean edition's tables.
#include "game/app/tables/EmbeddedXmlData.hpp"

namespace game {

class XmlData_KO : public EmbeddedXmlData {
public:
    XmlData_KO() : EmbeddedXmlData("ko") {}
};

}  // namespace game
