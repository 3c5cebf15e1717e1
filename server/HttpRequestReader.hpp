#pragma once
// One request read off a connection as its bytes come in. It is refused as soon as what has come
// shows it is not a request the game sends, before any more is read: a header past its cap, a
// body past its cap or of no told length, a multipart form. Every connection reads its request
// through one, and so does the HTTP fuzz target.
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

class HttpRequestReader {
public:
    // The game's headers and forms are far below these.
    static constexpr size_t LARGEST_HEADER = 8192;
    static constexpr size_t LARGEST_BODY = 8192;

    using Request = boost::beast::http::request<boost::beast::http::string_body>;
    enum class State { Reading, Complete, Refused };

    HttpRequestReader();

    // Takes the bytes that came next. Bytes after a complete or refused request are not read.
    State take(std::string_view bytes);
    State state() const { return state_; }
    // The status that refuses the request, once it is refused.
    unsigned refusal() const { return refusal_; }
    // True once, when the headers ask to be told before the body is sent.
    bool awaitsContinue();
    // The request, once it is complete.
    const Request& request() const { return parser_.get(); }

private:
    State refuse(unsigned status);
    // The status that refuses a request by its headers alone, or 0 for one the game could send.
    unsigned refusedByHeaders() const;
    unsigned refusedByError(const boost::beast::error_code& error) const;

    boost::beast::http::request_parser<boost::beast::http::string_body> parser_;
    // What came and the parser has not taken yet: it takes the headers only once they are all in.
    std::string unread_;
    State state_ = State::Reading;
    unsigned refusal_ = 0;
    size_t headerBytes_ = 0;
    bool headersChecked_ = false;
    bool continueTold_ = false;
};

}  // namespace server
