#pragma once
// HTTP requests of the game thread. A request returns at once; its completion or its failure
// runs later, inside `poll()`, which the app loop calls once a frame. Exactly one of the two
// runs per request, unless it is cancelled first.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/UrlVariables.hpp"

namespace platform::runtime {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    // Form-encoded body of a POST.
    std::string body;
    // Seconds of the app's clock without an answer before the request fails.
    double timeoutSeconds = 30;
    // Largest answer taken, counted after decompression; a longer one fails as a transport
    // failure, so a hostile or broken server cannot fill the memory.
    size_t maxAnswerBytes = 4 * 1024 * 1024;
};

struct HttpResponse {
    long status = 0;
    std::string body;
};

struct HttpFailure {
    enum class Kind { Refused, Transport, Status, TimedOut };
    Kind kind = Kind::Transport;
    // The HTTP status when the server answered with an error, else 0.
    long status = 0;
    std::string message;
};

class Http {
public:
    using Id = uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;
    using Failure = std::function<void(const HttpFailure&)>;

    virtual ~Http() = default;

    virtual Id send(HttpRequest request, Completion onComplete, Failure onFailure) = 0;
    // Drops a request that is still out; neither of its functions runs.
    virtual void cancel(Id id) = 0;
    // Delivers every answer, failure and time-out that is due.
    virtual void poll() = 0;
    virtual size_t pending() const = 0;

    Id post(const std::string& url, const UrlVariables& form, Completion onComplete,
            Failure onFailure);
    Id get(const std::string& url, Completion onComplete, Failure onFailure);
};

}  // namespace platform::runtime
