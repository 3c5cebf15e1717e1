// `load` answers per second from 8 loopback clients, each with its own account and
// connection, against an in-process server on a fresh database.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/UrlVariables.hpp"
#include "server/LocalServer.hpp"

namespace {

// Sets both the accounts signed up and the benchmark threads, so thread indexes 0 to 7 each pick a
// different form.
constexpr int kClients = 8;

struct Bench {
    std::filesystem::path folder;
    std::unique_ptr<server::LocalServer> server;
    std::vector<httplib::Params> loadForms;

    Bench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tb-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the folder's name can only be
        // taken from it afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        server::LocalServer::Options options;
        options.databasePath = (folder / "bench.db").string();
        server = std::make_unique<server::LocalServer>(options);

        httplib::Client client(host());
        for (int i = 0; i < kClients; ++i) {
            const std::string id = "bench" + std::to_string(i);
            const auto res = client.Post("/signup_complete100100250.php",
                                         httplib::Params{{"gamer_id", id},
                                                         {"passwd", "pw"},
                                                         {"company_name", "Co" + id},
                                                         {"ceo_name", "Ceo"},
                                                         {"app_type", "0"},
                                                         {"location", "ko"}});
            // A sign-up that got no answer does not stop the set-up: keys missing from the decoded
            // body go into the form as empty text, and answered() judges the loads later.
            const auto answer =
                platform::runtime::UrlVariables::decode(res ? res->body : std::string());
            loadForms.push_back({{"gamer_id", id},
                                 {"passwd", "pw"},
                                 {"random_key", answer.get("randomKey").value_or("")},
                                 {"gamer_idx", answer.get("gamer_idx").value_or("")},
                                 {"version", "1.5.02"},
                                 {"location", "ko"}});
        }
    }
    ~Bench() {
        // The server goes first because its database lies in the folder removed below; members
        // would otherwise be destroyed only after this body. The error code keeps a failed removal
        // from throwing out of the destructor.
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(server->port()); }
};

// The first thread to arrive builds the server and accounts while the others wait, as C++
// guarantees for a local static. All threads then share it and only read its forms.
Bench& bench() {
    static Bench b;
    return b;
}

// Status 200 alone is not enough: the body must also carry the first staff field, or the load
// counts as failed.
bool answered(const httplib::Result& res) {
    return res && res->status == 200 && res->body.find("staffId1=1001") != std::string::npos;
}

void LoadRequests(benchmark::State& state) {
    Bench& b = bench();
    httplib::Client client(b.host());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const httplib::Params& form = b.loadForms[state.thread_index() % kClients];
    int64_t bytes = 0;
    for (auto _ : state) {
        const auto res = client.Post("/load.php", form);
        if (!answered(res)) {
            state.SkipWithError("a load was refused or got no answer");
            // SkipWithError does not leave a range-for loop by itself, so the break is needed.
            break;
        }
        bytes += static_cast<int64_t>(res->body.size());
    }
    // Each thread reports its own iterations and the library sums them, so the rate covers all
    // clients together.
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
}

}  // namespace

// Clients spend much of their time waiting for the server, so rates are taken over wall time, not
// the threads' CPU time.
BENCHMARK(LoadRequests)->Threads(kClients)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
