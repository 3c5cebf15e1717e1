// Answer bodies as a server (or anything posing as one) may send them: the decoder and every
// reader of the game must take them, and what decodes must survive the server's encoding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/net/ServerAnswer.hpp"
#include "platform/runtime/UrlVariables.hpp"
#include "server/Answer.hpp"

namespace {

void readEveryWay(const game::ServerAnswer& answer, const std::string& name) {
    answer.number(name);
    answer.toInt(name);
    answer.toInt64(name);
    answer.isSignedInElsewhere();
    answer.items(name, game::ServerAnswer::ITEM_SEPARATOR);
    answer.rows(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto answer = game::ServerAnswer::decode(body);
    if (!answer) return 0;
    // Line breaks that end the body belong to no value.
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);

    // The server writes its answers with its own encoder; the client must read back each
    // variable as it was set.
    const auto variables = platform::runtime::UrlVariables::decode(body);
    server::Answer reencoded;
    for (const auto& [name, value] : variables.entries()) {
        if (answer->text(name) != value) std::abort();
        reencoded.set(name, value);
        readEveryWay(*answer, name);
        readEveryWay(*answer, game::ServerAnswer::numbered(name, static_cast<int32_t>(size)));
    }
    if (!variables.empty()) {
        const auto again = game::ServerAnswer::decode(reencoded.body());
        if (!again) std::abort();
        for (const auto& [name, value] : variables.entries())
            if (again->text(name) != value) std::abort();
    }
    return 0;
}
