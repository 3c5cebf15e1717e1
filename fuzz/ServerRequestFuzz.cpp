// One request to the local server: the first line names the operation, the rest is the posted
// form. Forms are decoded as the HTTP layer decodes them and run against a temporary database
// that holds one signed-up player, so that signed-in operations get past the session check.
#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "fuzz/TempFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "server/GameServer.hpp"

namespace {

// A seed names the player's session by these, since its key changes with every sign-in.
constexpr const char* kKeyMark = "KEY";
constexpr const char* kIdxMark = "IDX";

struct Player {
    std::string key;
    std::string idx;
};

platform::runtime::ManualClock serverClock;
std::unique_ptr<server::GameServer> gameServer;
Player player;

httplib::Params fieldsOf(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    return params;
}

server::Form formOf(const std::string& body) {
    // A field sent twice counts once, by its first value, as the HTTP layer takes it.
    std::map<std::string, std::string, std::less<>> fields;
    for (auto [name, value] : fieldsOf(body)) {
        if (value == kKeyMark) value = player.key;
        if (value == kIdxMark) value = player.idx;
        fields.emplace(std::move(name), std::move(value));
    }
    return server::Form(std::move(fields));
}

// The last key the seeded player was given, read from an answer.
void follow(const server::Answer& answer) {
    const httplib::Params fields = fieldsOf(answer.body());
    const auto idx = fields.find("gamer_idx");
    const auto key = fields.find("randomKey");
    if (idx != fields.end() && idx->second == player.idx && key != fields.end())
        player.key = key->second;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Commits sync the file; memory-backed storage keeps that cheap.
    const std::string database = (fuzz::makeTempFolder("tb-fuzz-server") / "game.db").string();
    gameServer = std::make_unique<server::GameServer>(database, serverClock,
                                                      server::PasswordHasher::Cost::Minimum);
    const auto answer =
        gameServer->handle("signup_complete100100250", server::Form({{"gamer_id", "fuzzer"},
                                                                     {"passwd", "fuzzpw"},
                                                                     {"company_name", "FuzzCo"},
                                                                     {"ceo_name", "Ceo"},
                                                                     {"location", "ko"}}));
    const httplib::Params fields = fieldsOf(answer->body());
    player = {fields.find("randomKey")->second, fields.find("gamer_idx")->second};
    std::cerr << "tb-fuzz: database " << database << "\n";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t line = input.find('\n');
    if (line == std::string::npos) return 0;
    const auto answer =
        gameServer->handle(std::string_view(input).substr(0, line), formOf(input.substr(line + 1)));
    if (answer) follow(*answer);
    serverClock.advance(1.0);
    return 0;
}
