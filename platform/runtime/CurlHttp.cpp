/*
 * Runs HTTP requests side by side on libcurl's multi interface, in the caller's own thread. send
 * sets up a transfer and returns at once; poll moves all transfers along, gathers those that are
 * finished, refused or late, and passes them to deliver, which calls one of the request's two
 * callbacks. transfers_ owns a request from send until it is delivered or cancelled. The two wait
 * methods pass time without calling back.
 */
#include "platform/runtime/CurlHttp.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::runtime {

namespace {

// What an answer has brought so far, up to the request's bound.
struct AnswerBuffer {
    std::string body;
    // collect never lets body grow past this, which keeps its subtraction of the two from wrapping
    // round.
    size_t limit = 0;
};

}  // namespace

// Held by pointer because libcurl keeps the addresses of received and error, which must not move
// when the map changes.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    AnswerBuffer received;
    Completion onComplete;
    Failure onFailure;
    // A moment on clock_, not a length of time.
    double deadline = 0;
    // Set when the request never went out; it fails at the next poll, never inside send.
    std::optional<HttpFailure> refusal;
    char error[CURL_ERROR_SIZE] = {};

    // The handle must have left multi_ before this runs, so the destructor, cancel and deliver
    // each remove it first. The header list is freed after the handle that uses it.
    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Names its request by id, not by pointer, since a callback may cancel a request whose outcome is
// still waiting. Without a response, failure holds the reason.
struct CurlHttp::Outcome {
    Id id;
    std::optional<HttpResponse> response;
    HttpFailure failure;
};

namespace {

// Returning less than was given aborts the transfer with a write error.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto& answer = *static_cast<AnswerBuffer*>(user);
    const size_t bytes = size * count;
    // Compares with the room left, as a sum could overflow. With a limit of 100 and 90 bytes held,
    // 10 more fit and 11 end the transfer.
    if (bytes > answer.limit - answer.body.size()) return 0;
    answer.body.append(data, bytes);
    return bytes;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Uses libcurl's own parser, so that the checks in send judge the same scheme and host that the
// transfer will use. An address without a scheme gives nullopt.
std::optional<UrlParts> splitUrl(const std::string& url) {
    CURLU* handle = curl_url();
    std::optional<UrlParts> parts;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        parts = UrlParts{scheme, host};
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(handle);
    return parts;
}

// Looks up no names: "localhost" and literal addresses are all it knows. The whole 127 block
// counts, tested by its top byte. An IPv6 host comes in brackets, so "[::1]" is cut to "::1"
// before parsing.
bool loopbackHost(const std::string& host) {
    if (host == "localhost") return true;
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
    return bracketed && ::inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 &&
           IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

CurlHttp::CurlHttp(const Clock& clock) : clock_(clock) {
    // libcurl's global setup runs once per process, however many CurlHttp objects are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw std::runtime_error("libcurl could not start");
}

// Requests still open are dropped without a callback. The easy handles go before the multi handle
// they were added to.
CurlHttp::~CurlHttp() {
    for (auto& [id, transfer] : transfers_) {
        if (transfer->easy != nullptr) curl_multi_remove_handle(multi_, transfer->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

bool CurlHttp::isLoopback(const std::string& url) {
    std::optional<UrlParts> parts = splitUrl(url);
    return parts && (parts->scheme == "http" || parts->scheme == "https") &&
           loopbackHost(parts->host);
}

// Plain http is let through only to a loopback host. Ids grow with each call, and poll relies on
// that to keep answers in order.
Http::Id CurlHttp::send(HttpRequest request, Completion onComplete, Failure onFailure) {
    Id id = nextId_++;
    auto transfer = std::make_unique<Transfer>();
    transfer->onComplete = std::move(onComplete);
    transfer->onFailure = std::move(onFailure);
    transfer->received.limit = request.maxAnswerBytes;
    // Time runs from here, redirects included, but is checked only in poll, so a late poll means a
    // late time-out.
    transfer->deadline = clock_.now() + request.timeoutSeconds;

    std::optional<UrlParts> parts = splitUrl(request.url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) {
        transfer->refusal = HttpFailure{HttpFailure::Kind::Refused, 0, "not an http(s) address"};
    } else if (parts->scheme == "http" && !loopbackHost(parts->host)) {
        transfer->refusal = HttpFailure{HttpFailure::Kind::Refused, 0,
                                        "plain http to " + parts->host + " refused; use https"};
    }
    if (!transfer->refusal) {
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Redirects may lead only to https, even when the first address was plain http on this
        // machine.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        // The id travels with the handle as a pointer-sized value, which lets poll find the entry
        // in transfers_.
        curl_easy_setopt(easy, CURLOPT_PRIVATE,
                         reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
        if (request.method == HttpRequest::Method::Post) {
            transfer->headers = curl_slist_append(
                nullptr, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
            // The size must be set before the body: COPYPOSTFIELDS then copies exactly that many
            // bytes, zero bytes included, and the copy outlives request.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            // Cleared so that the destructor does not clean the handle up twice and no one removes
            // it from multi_.
            transfer->easy = nullptr;
            transfer->refusal =
                HttpFailure{HttpFailure::Kind::Transport, 0, "cannot start request"};
        }
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// Neither callback runs for a cancelled request. An id that is unknown or already delivered is
// ignored.
void CurlHttp::cancel(Id id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->easy != nullptr) curl_multi_remove_handle(multi_, it->second->easy);
    transfers_.erase(it);
}

// Gathers all outcomes first and delivers them afterwards: callbacks may call send or cancel,
// which change transfers_, so none may run while a loop goes over it.
void CurlHttp::poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);

    std::vector<Outcome> due;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* tag = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &tag);
        Id id = static_cast<Id>(reinterpret_cast<uintptr_t>(tag));
        Transfer& transfer = *transfers_.at(id);
        Outcome outcome{id, std::nullopt, {}};
        // The result libcurl gives when collect refuses data over the limit.
        if (msg->data.result == CURLE_WRITE_ERROR) {
            outcome.failure = {HttpFailure::Kind::Transport, 0, "answer too large"};
        } else if (msg->data.result != CURLE_OK) {
            std::string reason =
                transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(msg->data.result);
            outcome.failure = {HttpFailure::Kind::Transport, 0, reason};
        } else {
            long status = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            // Only a 2xx status is a success. Others, such as 404, go to onFailure with their
            // number, and the body is dropped.
            if (status >= 200 && status < 300) {
                outcome.response = HttpResponse{status, std::move(transfer.received.body)};
            } else {
                outcome.failure = {HttpFailure::Kind::Status, status,
                                   "server answered " + std::to_string(status)};
            }
        }
        due.push_back(std::move(outcome));
    }
    double now = clock_.now();
    // A request that finished in this poll but is past its deadline is listed twice. The stable
    // sort keeps its answer ahead of the time-out, and deliver finds no entry for the second.
    for (auto& [id, transfer] : transfers_) {
        if (transfer->refusal) {
            due.push_back({id, std::nullopt, *transfer->refusal});
        } else if (now >= transfer->deadline) {
            due.push_back(
                {id, std::nullopt, {HttpFailure::Kind::TimedOut, 0, "no answer in time"}});
        }
    }
    // Answers that came together are handed over in the order they were asked for, however
    // the server's threads finished them.
    std::stable_sort(due.begin(), due.end(),
                     [](const Outcome& a, const Outcome& b) { return a.id < b.id; });
    for (Outcome& outcome : due) deliver(std::move(outcome));
}

void CurlHttp::deliver(Outcome outcome) {
    // An earlier callback of this poll may have cancelled the request.
    auto it = transfers_.find(outcome.id);
    if (it == transfers_.end()) return;
    // Taken out of the map before the callback, which may then send or cancel freely, while this
    // pointer keeps the callback itself alive until it returns.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    if (transfer->easy != nullptr) curl_multi_remove_handle(multi_, transfer->easy);
    if (outcome.response) {
        if (transfer->onComplete) transfer->onComplete(*outcome.response);
        return;
    }
    if (transfer->onFailure) transfer->onFailure(outcome.failure);
}

// Sleeps until a connection has something to do or the time is up; handling it is left to the next
// poll.
void CurlHttp::waitForActivity(int milliseconds) {
    curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

// Moves data until no transfer is running or the time is up; the outcomes wait in multi_ for poll.
// It uses the steady clock and not clock_, because a ManualClock would stand still during the
// wait.
void CurlHttp::waitForAnswers(int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (running == 0 || left.count() <= 0) return;
        // Any activity ends this sleep early, so the time left is worked out anew each round: of
        // 500 ms with 120 gone, at most 380 remain.
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

}  // namespace platform::runtime
