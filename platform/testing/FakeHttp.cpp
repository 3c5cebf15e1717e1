/*
 * Holds each request with its callbacks until a test settles it. send files the request in sent_
 * for good and in open_ until it is delivered or cancelled. answer and fail only record an
 * outcome; poll hands it to the matching callback, so none runs inside the test's own call to
 * answer.
 */
#include "platform/testing/FakeHttp.hpp"

namespace platform::testing {

using runtime::HttpFailure;
using runtime::HttpRequest;
using runtime::HttpResponse;

FakeHttp::Id FakeHttp::send(HttpRequest request, Completion onComplete, Failure onFailure) {
    Id id = nextId_++;
    sent_.push_back({id, std::move(request)});
    open_[id] = Open{std::move(onComplete), std::move(onFailure), std::nullopt, std::nullopt};
    return id;
}

void FakeHttp::cancel(Id id) {
    open_.erase(id);
}

std::optional<FakeHttp::Id> FakeHttp::lastId() const {
    if (sent_.empty()) return std::nullopt;
    return sent_.back().id;
}

void FakeHttp::answer(Id id, std::string body, long status) {
    auto it = open_.find(id);
    // A request already delivered or cancelled takes no answer.
    if (it == open_.end()) return;
    if (status >= 200 && status < 300) {
        it->second.response = HttpResponse{status, std::move(body)};
    } else {
        // Like the real transport: an error status takes the failure path.
        it->second.failure = HttpFailure{HttpFailure::Kind::Status, status,
                                         "server answered " + std::to_string(status)};
    }
}

void FakeHttp::fail(Id id, HttpFailure failure) {
    auto it = open_.find(id);
    if (it != open_.end()) it->second.failure = std::move(failure);
}

void FakeHttp::poll() {
    // Callbacks may send or cancel and so change open_, hence the ids are gathered first. A
    // request sent by a callback waits for a later poll.
    std::vector<Id> due;
    for (const auto& [id, open] : open_) {
        if (open.response || open.failure) due.push_back(id);
    }
    for (Id id : due) {
        auto it = open_.find(id);
        if (it == open_.end()) continue;  // cancelled by an earlier callback
        // Taken out before its callback runs, so pending no longer counts it and cancelling it
        // there does nothing.
        Open open = std::move(it->second);
        open_.erase(it);
        // If both outcomes were recorded, the response wins.
        if (open.response) {
            if (open.onComplete) open.onComplete(*open.response);
        } else if (open.onFailure) {
            open.onFailure(*open.failure);
        }
    }
}

}  // namespace platform::testing
