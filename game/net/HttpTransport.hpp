#pragma once
// Requests of the game-server client over the app's HTTP client. Its answers arrive when the
// app loop polls that client; an error status counts as a failure.
#include "game/net/NetTransport.hpp"
#include "platform/runtime/Http.hpp"

namespace game {

class HttpTransport final : public NetTransport {
public:
    explicit HttpTransport(platform::runtime::Http& http) : http_(http) {}

    Ticket post(const std::string& url, const RequestForm& form, AnswerHandler onAnswer,
                FailureHandler onFailure) override;
    Ticket get(const std::string& url, AnswerHandler onAnswer, FailureHandler onFailure) override;
    void cancel(Ticket ticket) override { http_.cancel(ticket); }

private:
    platform::runtime::Http& http_;
};

}  // namespace game
