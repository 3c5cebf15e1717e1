// Requests per second of the local server under 8 players on loopback, each signing up and
// sending 1,000 mixed operations, on a fresh database. Reports; never fails.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "server/LocalServer.hpp"
#include "tests/reliability/MixedLoad.hpp"

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tb-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 0;
    const std::filesystem::path folder = pattern;
    {
        server::LocalServer::Options options;
        options.databasePath = (folder / "bench.db").string();
        server::LocalServer local(options);
        const auto result = reliability::MixedLoad("127.0.0.1", local.port()).run(8, 1000, "bench");
        std::printf(
            "8 players x 1,000 mixed operations: %lld requests in %.2f s, %.0f requests/s, "
            "%zu errors\n",
            static_cast<long long>(result.requests), result.seconds,
            result.requests / result.seconds, result.errors.size());
        for (const auto& e : result.errors) std::printf("  %s\n", e.c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
