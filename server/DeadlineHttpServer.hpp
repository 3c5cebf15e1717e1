#pragma once
// The HTTP server of the local game server, hardened against hostile connections: each
// connection carries one request, which must be in within a deadline and whose answer must be
// out within another; a request asks for the whole answer, never for byte ranges that would
// repeat it many times over.
#include <httplib.h>

#include "platform/runtime/Clock.hpp"

namespace server {

class DeadlineHttpServer final : public httplib::Server {
public:
    DeadlineHttpServer(double requestSeconds, double answerSeconds)
        : requestSeconds_(requestSeconds), answerSeconds_(answerSeconds) {}

private:
    bool process_and_close_socket(socket_t sock) override;

    double requestSeconds_;
    double answerSeconds_;
    // Deadlines run on real time, whatever clock the game's rules read.
    platform::runtime::RealClock clock_;
};

}  // namespace server
