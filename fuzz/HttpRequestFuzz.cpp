// Bytes as a connection sends them to the local server: request line, headers and body framing,
// cut into pieces where the input says, read as a connection reads them and, once a request is
// complete, routed to a game server on a temporary database. The first byte picks the size of
// the pieces. Whatever comes, the read ends refused or complete within the caps, never past
// them, and a complete request gets an answer.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/TempFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "server/GameRoutes.hpp"
#include "server/HttpRequestReader.hpp"

namespace {

platform::runtime::ManualClock serverClock;
std::unique_ptr<server::GameServer> gameServer;

bool isRefusal(unsigned status) {
    return status == 400 || status == 411 || status == 413 || status == 415 || status == 431;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string database = (fuzz::makeTempFolder("tb-fuzz-http") / "game.db").string();
    gameServer = std::make_unique<server::GameServer>(database, serverClock,
                                                      server::PasswordHasher::Cost::Minimum);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 64;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    server::HttpRequestReader reader;
    using State = server::HttpRequestReader::State;
    State state = State::Reading;
    while (!bytes.empty() && state == State::Reading) {
        const size_t n = std::min(piece, bytes.size());
        state = reader.take(bytes.substr(0, n));
        reader.awaitsContinue();
        bytes.remove_prefix(n);
    }
    if (state == State::Refused && !isRefusal(reader.refusal())) abort();
    if (state != State::Complete) return 0;
    const auto& req = reader.request();
    if (req.body().size() > server::HttpRequestReader::LARGEST_BODY) abort();
    const server::HttpAnswer answer = server::GameRoutes::answer(*gameServer, req, "127.0.0.1");
    if (answer.status != 200 && answer.status != 404 && answer.status != 500) abort();
    serverClock.advance(1.0);
    return 0;
}
