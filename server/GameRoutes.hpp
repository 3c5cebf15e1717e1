#pragma once
// The game server's paths over HTTP: an operation posted as a form to /NAME.php, answered in
// URL variables, and the settings file the title screen reads. Anything else is not found.
#include "server/GameServer.hpp"
#include "server/HttpRequestReader.hpp"
#include "server/HttpServer.hpp"

namespace server {

class GameRoutes {
public:
    // `source` is the address the request came from, which sign-in slows on failures.
    static HttpAnswer answer(GameServer& game, const HttpRequestReader::Request& req,
                             const std::string& source);
};

}  // namespace server
