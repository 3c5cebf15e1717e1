#pragma once
// An Http that never touches the network: it keeps what was sent, and a test answers or fails
// each request by hand. Answers arrive at the next poll, as real ones do.
#include <map>
#include <optional>
#include <vector>

#include "platform/runtime/Http.hpp"

namespace platform::testing {

class FakeHttp final : public runtime::Http {
public:
    struct Sent {
        Id id;
        runtime::HttpRequest request;
        // The POST body read back as a form.
        runtime::UrlVariables form() const { return runtime::UrlVariables::decode(request.body); }
    };

    Id send(runtime::HttpRequest request, Completion onComplete, Failure onFailure) override;
    void cancel(Id id) override;
    void poll() override;
    size_t pending() const override { return open_.size(); }

    // Every request ever sent, oldest first.
    const std::vector<Sent>& sent() const { return sent_; }
    std::optional<Id> lastId() const;
    void answer(Id id, std::string body, long status = 200);
    void fail(Id id, runtime::HttpFailure failure = {});

private:
    struct Open {
        Completion onComplete;
        Failure onFailure;
        std::optional<runtime::HttpResponse> response;
        std::optional<runtime::HttpFailure> failure;
    };

    Id nextId_ = 1;
    std::vector<Sent> sent_;
    std::map<Id, Open> open_;
};

}  // namespace platform::testing
