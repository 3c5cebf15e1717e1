// Requests per second of the local server under 8 players on loopback, each signing up and
// sending 1,000 mixed operations, on a fresh database: once alone, once beside 32 connections
// that hold a request open by sending one header line every two seconds (and open anew when the
// server drops them). Reports; never fails.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "server/LocalServer.hpp"
#include "tests/reliability/MixedLoad.hpp"
#include "tests/reliability/SlowConnections.hpp"

namespace {

constexpr int kSlowConnections = 32;
constexpr auto kTrickleInterval = std::chrono::seconds(2);

void report(const char* title, const reliability::MixedLoadResult& result) {
    std::printf("%s: %lld requests in %.2f s, %.0f requests/s, %zu errors\n", title,
                static_cast<long long>(result.requests), result.seconds,
                result.requests / result.seconds, result.errors.size());
    for (const auto& e : result.errors) std::printf("  %s\n", e.c_str());
}

void runOn(const std::filesystem::path& database, int slowConnections) {
    server::LocalServer::Options options;
    options.databasePath = database.string();
    server::LocalServer local(options);

    reliability::SlowConnections slow(local.port(), slowConnections);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::atomic<int> dropped = 0;
    std::thread trickler([&] {
        std::unique_lock lock(mutex);
        while (!done.wait_for(lock, kTrickleInterval, [&] { return finished; })) {
            dropped += slowConnections - slow.trickle();
            slow.topUp();
        }
    });
    const auto result = reliability::MixedLoad("127.0.0.1", local.port()).run(8, 1000, "bench");
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    trickler.join();
    if (slowConnections == 0) {
        report("8 players x 1,000 mixed operations", result);
    } else {
        char title[128];
        std::snprintf(title, sizeof title,
                      "8 players x 1,000 mixed operations beside %d slow connections (%d dropped "
                      "by the server and opened anew)",
                      slowConnections, dropped.load());
        report(title, result);
    }
}

}  // namespace

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tb-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 0;
    const std::filesystem::path folder = pattern;
    runOn(folder / "alone.db", 0);
    runOn(folder / "beside.db", kSlowConnections);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
