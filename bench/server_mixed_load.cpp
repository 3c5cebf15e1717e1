// Requests per second of the local server under 8 players on loopback, each signing up and
// sending 1,000 mixed operations, on a fresh database, and how long a new player's sign-up and
// first load take: once alone, once beside 256 connections that hold a request's headers open
// by sending one header line a second (and open anew when the server drops them). Reports the
// throughput beside them as a share of the throughput alone, and the requests' median and 99th
// percentile latency. Reports; never fails.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/LocalServer.hpp"
#include "tests/reliability/MixedLoad.hpp"
#include "tests/reliability/SlowConnections.hpp"

namespace {

constexpr int kHeldConnections = 256;
constexpr auto kTrickleInterval = std::chrono::seconds(1);
constexpr int kNewPlayers = 5;

// The latency below which `share` of the requests were answered, in milliseconds.
double percentileMs(std::vector<double> latencies, double share) {
    if (latencies.empty()) return 0;
    const auto at = latencies.begin() + static_cast<long>(share * double(latencies.size() - 1));
    std::nth_element(latencies.begin(), at, latencies.end());
    return *at * 1e3;
}

struct Figures {
    double requestsPerSecond = 0;
    // The slowest of a few new players' sign-up and first load.
    double slowestSignUp = 0;
};

Figures runOn(const std::filesystem::path& database, int held) {
    server::LocalServer::Options options;
    options.databasePath = database.string();
    server::LocalServer local(options);

    reliability::SlowConnections slow(local.port(), held);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::atomic<int> dropped = 0;
    std::thread trickler([&] {
        std::unique_lock lock(mutex);
        while (!done.wait_for(lock, kTrickleInterval, [&] { return finished; })) {
            dropped += held - slow.trickle();
            slow.topUp();
        }
    });
    reliability::MixedLoad load("127.0.0.1", local.port());
    Figures figures;
    std::vector<std::string> errors;
    for (int n = 0; n < kNewPlayers; ++n) {
        const auto joined = load.run(1, 1, "newcomer" + std::to_string(n) + "x");
        figures.slowestSignUp = std::max(figures.slowestSignUp, joined.seconds);
        errors.insert(errors.end(), joined.errors.begin(), joined.errors.end());
    }
    const auto result = load.run(8, 1000, "bench");
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    trickler.join();
    figures.requestsPerSecond = result.requests / result.seconds;
    std::printf(
        "8 players x 1,000 mixed operations beside %d held connections (%d dropped by the server "
        "and opened anew): %lld requests in %.2f s, %.0f requests/s (latency p50 %.2f ms, p99 %.2f "
        "ms), %zu errors; a new player's sign-up and load at most %.3f s\n",
        held, dropped.load(), static_cast<long long>(result.requests), result.seconds,
        figures.requestsPerSecond, percentileMs(result.latencies, 0.5),
        percentileMs(result.latencies, 0.99), result.errors.size() + errors.size(),
        figures.slowestSignUp);
    for (const auto& e : result.errors) std::printf("  %s\n", e.c_str());
    for (const auto& e : errors) std::printf("  %s\n", e.c_str());
    return figures;
}

}  // namespace

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tb-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 0;
    const std::filesystem::path folder = pattern;
    const Figures alone = runOn(folder / "alone.db", 0);
    const Figures beside = runOn(folder / "beside.db", kHeldConnections);
    std::printf("throughput beside %d held connections: %.0f %% of that alone\n", kHeldConnections,
                100 * beside.requestsPerSecond / alone.requestsPerSecond);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
