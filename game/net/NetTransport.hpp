#pragma once
// How requests leave the game: over HTTP in the game, recorded in tests.
#include <functional>
#include <string>

#include "game/net/NetFailure.hpp"
#include "game/net/RequestForm.hpp"

namespace game {

class NetTransport {
public:
    using AnswerHandler = std::function<void(const std::string& body)>;
    using FailureHandler = std::function<void(const NetFailure&)>;

    virtual ~NetTransport() = default;
    // Each call returns at once; later, on the game thread, exactly one of the two handlers
    // runs. Throws when the request cannot be sent at all.
    virtual void post(const std::string& url, const RequestForm& form, AnswerHandler onAnswer,
                      FailureHandler onFailure) = 0;
    virtual void get(const std::string& url, AnswerHandler onAnswer, FailureHandler onFailure) = 0;
};

}  // namespace game
