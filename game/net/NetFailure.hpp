#pragma once
// Why a request got no answer: the connection failed, the server answered with an error, the
// answer could not be read, or it did not come in time.
#include <string>

namespace game {

struct NetFailure {
    std::string message;
};

}  // namespace game
