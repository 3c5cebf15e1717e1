#pragma once
// How requests leave the game: over HTTP in the game, recorded in tests.
#include <cstdint>
#include <functional>
#include <string>

#include "game/net/NetFailure.hpp"
#include "game/net/RequestForm.hpp"

namespace game {

class NetTransport {
public:
    using AnswerHandler = std::function<void(const std::string& body)>;
    using FailureHandler = std::function<void(const NetFailure&)>;
    using Ticket = uint64_t;

    virtual ~NetTransport() = default;
    // Each call returns at once; later, on the game thread, exactly one of the two handlers
    // runs, unless the request is cancelled first. Throws when it cannot be sent at all.
    virtual Ticket post(const std::string& url, const RequestForm& form, AnswerHandler onAnswer,
                        FailureHandler onFailure) = 0;
    virtual Ticket get(const std::string& url, AnswerHandler onAnswer,
                       FailureHandler onFailure) = 0;
    // Nobody waits for this request any more; neither handler may run.
    virtual void cancel(Ticket ticket) = 0;
};

}  // namespace game
