#include "server/HttpRequestReader.hpp"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/verb.hpp>

#include <algorithm>
#include <cctype>

namespace server {

namespace http = boost::beast::http;

namespace {

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           boost::beast::iequals(text.substr(0, start.size()), start);
}

// Whether the head names a length of digits alone: one too long for any counter is a body too
// large, not a malformed request.
bool namesAnEndlessLength(std::string_view head) {
    constexpr std::string_view kField = "content-length:";
    for (size_t at = 0; at < head.size();) {
        const size_t end = std::min(head.find("\r\n", at), head.size());
        std::string_view line = head.substr(at, end - at);
        at = end + 2;
        if (!startsWithNoCase(line, kField)) continue;
        line.remove_prefix(kField.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        if (!line.empty() &&
            std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); }))
            return true;
    }
    return false;
}

}  // namespace

HttpRequestReader::HttpRequestReader() {
    parser_.header_limit(LARGEST_HEADER);
    parser_.body_limit(LARGEST_BODY);
    // The headers are taken apart from the body, so that their size is known and checked.
    parser_.eager(false);
}

HttpRequestReader::State HttpRequestReader::take(std::string_view bytes) {
    if (state_ != State::Reading) return state_;
    unread_.append(bytes);
    while (!unread_.empty() && !parser_.is_done()) {
        const bool inHeaders = !parser_.is_header_done();
        boost::beast::error_code error;
        const size_t used = parser_.put(boost::asio::buffer(unread_), error);
        // The parser may take the request line and still want more for the headers.
        if (error && error != http::error::need_more) return refuse(refusedByError(error));
        unread_.erase(0, used);
        if (inHeaders) headerBytes_ += used;
        if (!parser_.is_header_done()) {
            if (headerBytes_ + unread_.size() > LARGEST_HEADER) return refuse(431);
        } else if (!headersChecked_) {
            headersChecked_ = true;
            if (headerBytes_ > LARGEST_HEADER) return refuse(431);
            if (const unsigned status = refusedByHeaders()) return refuse(status);
        }
        if (error || used == 0) break;
    }
    if (parser_.is_done()) state_ = State::Complete;
    return state_;
}

bool HttpRequestReader::awaitsContinue() {
    if (continueTold_ || !headersChecked_ || state_ != State::Reading) return false;
    const auto expect = parser_.get()[http::field::expect];
    continueTold_ = boost::beast::iequals(expect, "100-continue");
    return continueTold_;
}

HttpRequestReader::State HttpRequestReader::refuse(unsigned status) {
    refusal_ = status;
    state_ = State::Refused;
    unread_.clear();
    return state_;
}

unsigned HttpRequestReader::refusedByHeaders() const {
    const Request& req = parser_.get();
    if (startsWithNoCase(req[http::field::content_type], "multipart/")) return 415;
    // Only a body of a told length is read: one in chunks could go on for ever.
    if (req.count(http::field::transfer_encoding) > 0) return 411;
    if (req.method() == http::verb::post && !parser_.content_length()) return 411;
    return 0;
}

unsigned HttpRequestReader::refusedByError(const boost::beast::error_code& error) const {
    if (error == http::error::header_limit) return 431;
    if (error == http::error::body_limit) return 413;
    if (error == http::error::bad_content_length && namesAnEndlessLength(unread_)) return 413;
    return 400;
}

}  // namespace server
