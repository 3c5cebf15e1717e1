/*
 * Routes one parsed HTTP request to the game server and turns the result into a status, a content
 * type and a body. The query is split off first, so only the path decides the route. A posted
 * operation receives the fields of query and form together; a settings path is answered for its
 * edition. An operation that throws a standard exception is logged and answered with an empty 500.
 */
#include "server/GameRoutes.hpp"

#include <httplib.h>

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/verb.hpp>
#include <iostream>
#include <map>
#include <regex>

namespace server {

namespace {

namespace http = boost::beast::http;

constexpr const char* kAnswerType = "application/x-www-form-urlencoded";
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";

const std::regex kOperationPath(R"(/([A-Za-z0-9_]+)\.php)");
const std::regex kSettingsPath(R"(/tallowbrook/settings/settings(-ja)?\.json)");

// The query's fields, then the body's when it is a form. A field sent twice counts once, by
// its first value.
Form formOf(std::string_view query, const HttpRequestReader::Request& req,
            const std::string& source) {
    httplib::Params params;
    httplib::detail::parse_query_text(std::string(query), params);
    // Only the start of the type is compared, ignoring case, so a charset parameter may follow it.
    if (boost::beast::iequals(req[http::field::content_type].substr(0, kFormType.size()),
                              kFormType))
        httplib::detail::parse_query_text(req.body(), params);
    std::map<std::string, std::string, std::less<>> fields;
    // The query was parsed first and emplace keeps an existing entry, so a=1 in the query wins
    // over a=2 in the body.
    for (const auto& [name, value] : params) fields.emplace(name, value);
    // Written last and overwriting, so a posted field of the same name cannot replace the address.
    fields.insert_or_assign(std::string(Form::kSource), source);
    return Form(std::move(fields));
}

}  // namespace

HttpAnswer GameRoutes::answer(GameServer& game, const HttpRequestReader::Request& req,
                              const std::string& source) {
    const std::string_view target = req.target();
    const size_t mark = target.find('?');
    const std::string path(target.substr(0, mark));
    const std::string_view query =
        mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
    // The match points into path, so path must outlive it.
    std::smatch match;
    if (req.method() == http::verb::post && std::regex_match(path, match, kOperationPath)) {
        const std::string operation = match[1].str();
        try {
            const auto answer = game.handle(operation, formOf(query, req, source));
            // The path had the right form, but the server knows no operation of that name.
            if (!answer) return HttpAnswer{404, "", ""};
            return HttpAnswer{200, kAnswerType, answer->body()};
        } catch (const std::exception& e) {
            // The form holds the password: only the operation and the cause are told.
            std::cerr << "tallowbrook-server: " << operation << " failed: " << e.what() << '\n';
            return HttpAnswer{500, "", ""};
        }
    }
    if (req.method() == http::verb::get && std::regex_match(path, match, kSettingsPath)) {
        // The optional group matches only when the file name carries "-ja".
        const auto edition = Edition::fromLocation(match[1].matched ? "ja" : "ko");
        return HttpAnswer{200, "application/json", game.settingsFile(edition)};
    }
    return HttpAnswer{404, "", ""};
}

}  // namespace server
