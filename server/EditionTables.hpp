#pragma once
// The game's own tables for an edition, read once and shared by every operation: the server
// prices, times and rewards from them, never from what a request claims.
#include "game/app/tables/IXmlData.hpp"
#include "server/Edition.hpp"

namespace server {

class EditionTables {
public:
    static const game::IXmlData& of(const Edition& edition);
};

}  // namespace server
