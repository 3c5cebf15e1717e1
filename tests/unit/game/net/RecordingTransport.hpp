#pragma once
// A transport that sends nothing: it keeps every request so a test can read what would have
// gone out, and answer or fail each one when it likes.
#include <stdexcept>
#include <string>
#include <vector>

#include "game/net/NetTransport.hpp"

namespace game::testing {

struct SentRequest {
    std::string method;
    std::string url;
    RequestForm form;
    NetTransport::AnswerHandler onAnswer;
    NetTransport::FailureHandler onFailure;
};

class RecordingTransport final : public NetTransport {
public:
    Ticket post(const std::string& url, const RequestForm& form, AnswerHandler onAnswer,
                FailureHandler onFailure) override {
        return record("POST", url, form, std::move(onAnswer), std::move(onFailure));
    }
    Ticket get(const std::string& url, AnswerHandler onAnswer, FailureHandler onFailure) override {
        return record("GET", url, {}, std::move(onAnswer), std::move(onFailure));
    }
    void cancel(Ticket ticket) override { cancelled.push_back(ticket); }

    void answer(size_t index, const std::string& body) { sent.at(index).onAnswer(body); }
    void fail(size_t index, const std::string& message) {
        sent.at(index).onFailure(NetFailure{message});
    }

    std::vector<SentRequest> sent;  // a request's ticket is its place here
    std::vector<Ticket> cancelled;
    bool unreachable = false;  // every send throws, as when no connection can be opened

private:
    Ticket record(std::string method, const std::string& url, const RequestForm& form,
                  AnswerHandler onAnswer, FailureHandler onFailure) {
        if (unreachable) throw std::runtime_error("network unreachable");
        sent.push_back({std::move(method), url, form, std::move(onAnswer), std::move(onFailure)});
        return sent.size() - 1;
    }
};

}  // namespace game::testing
