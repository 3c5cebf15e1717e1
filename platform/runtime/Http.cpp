/*
 * Fills in an HttpRequest for the two common cases and passes it to the virtual `send`; the
 * time-out and the answer limit keep the defaults of HttpRequest.
 */
#include "platform/runtime/Http.hpp"

namespace platform::runtime {

Http::Id Http::post(const std::string& url, const UrlVariables& form, Completion onComplete,
                    Failure onFailure) {
    HttpRequest request{HttpRequest::Method::Post, url, form.encode()};
    return send(std::move(request), std::move(onComplete), std::move(onFailure));
}

Http::Id Http::get(const std::string& url, Completion onComplete, Failure onFailure) {
    HttpRequest request{HttpRequest::Method::Get, url, ""};
    return send(std::move(request), std::move(onComplete), std::move(onFailure));
}

}  // namespace platform::runtime
