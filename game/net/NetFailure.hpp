#pragma once
// Why a request got no answer: the connection failed, the server answered with an error, the
// answer could not be read, or it did not come in time.
#include <string>

namespace game {

struct NetFailure {
    std::string message;
    // No answer came in time: the server may still have carried the request out.
    bool timedOut = false;
};

}  // namespace game
