/*
 * Passes requests on to the HTTP client and wraps the caller's two handlers so that they receive
 * the plain body or a NetFailure instead of the client's own types. The ticket returned is the
 * client's, which is why cancel can hand it straight back.
 */
#include "game/net/HttpTransport.hpp"

#include <utility>

namespace game {

namespace {

platform::runtime::Http::Completion bodyTo(NetTransport::AnswerHandler onAnswer) {
    return [onAnswer = std::move(onAnswer)](const platform::runtime::HttpResponse& response) {
        onAnswer(response.body);
    };
}

// Only the timed-out kind survives the translation as a flag; the other kinds differ in their
// message alone.
platform::runtime::Http::Failure failureTo(NetTransport::FailureHandler onFailure) {
    return [onFailure = std::move(onFailure)](const platform::runtime::HttpFailure& failure) {
        onFailure(NetFailure{failure.message,
                             failure.kind == platform::runtime::HttpFailure::Kind::TimedOut});
    };
}

}  // namespace

NetTransport::Ticket HttpTransport::post(const std::string& url, const RequestForm& form,
                                         AnswerHandler onAnswer, FailureHandler onFailure) {
    return http_.post(url, form.variables(), bodyTo(std::move(onAnswer)),
                      failureTo(std::move(onFailure)));
}

NetTransport::Ticket HttpTransport::get(const std::string& url, AnswerHandler onAnswer,
                                        FailureHandler onFailure) {
    return http_.get(url, bodyTo(std::move(onAnswer)), failureTo(std::move(onFailure)));
}

}  // namespace game
