#pragma once
// Http over libcurl's multi interface: every transfer moves a little in each `poll()`, so
// nothing blocks a frame. Plain http is only spoken to this machine; anything else must be
// https with its certificate checked.
#include <curl/curl.h>

#include <map>
#include <memory>

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Http.hpp"

namespace platform::runtime {

class CurlHttp final : public Http {
public:
    explicit CurlHttp(const Clock& clock);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    Id send(HttpRequest request, Completion onComplete, Failure onFailure) override;
    void cancel(Id id) override;
    void poll() override;
    size_t pending() const override { return transfers_.size(); }

    // Waits up to `milliseconds` for network activity; for loops that have nothing else to do.
    void waitForActivity(int milliseconds);
    // Waits up to `milliseconds` of real time until every request out has its answer (or its
    // failure), which the next `poll` then hands over; for runs that must not depend on how
    // fast a server's threads are.
    void waitForAnswers(int milliseconds);

    // True for http(s) URLs whose host is this machine.
    static bool isLoopback(const std::string& url);

private:
    struct Transfer;
    struct Outcome;

    void deliver(Outcome outcome);

    const Clock& clock_;
    CURLM* multi_;
    Id nextId_ = 1;
    std::map<Id, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::runtime
