#pragma once
// Players on loopback at once, each with its own account and connection, sending a mix of the
// operations the local server answers. Every answer is checked as the client would read it: a
// refusal, a superseded key or a balance that moved without an answer saying so is an error.
// Shared by the load test and the throughput bench.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/net/ServerAnswer.hpp"

namespace reliability {

struct MixedLoadResult {
    int64_t requests = 0;
    double seconds = 0;
    // Each request's time from sending to its answer, in seconds, in no order.
    std::vector<double> latencies;
    std::vector<std::string> errors;
};

class MixedLoad {
public:
    MixedLoad(std::string host, int port) : host_(std::move(host)), port_(port) {}

    // `clients` players, named from `prefix`, each signing up and sending `operations` more.
    MixedLoadResult run(int clients, int operations, const std::string& prefix) {
        MixedLoadResult result;
        std::atomic<int64_t> requests = 0;
        std::mutex errorsMutex;
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> players;
        for (int c = 0; c < clients; ++c) {
            players.emplace_back([&, c] {
                Player player(*this, prefix + std::to_string(c));
                player.play(operations);
                requests += player.requests;
                std::lock_guard lock(errorsMutex);
                result.latencies.insert(result.latencies.end(), player.latencies.begin(),
                                        player.latencies.end());
                for (auto& e : player.errors) result.errors.push_back(player.id + ": " + e);
            });
        }
        for (auto& p : players) p.join();
        result.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        result.requests = requests;
        return result;
    }

private:
    struct Player {
        Player(const MixedLoad& load, std::string name)
            : client(load.host_, load.port_), id(std::move(name)) {
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30);
        }

        void play(int operations) {
            const auto joined = post("signup_complete100100250", {{"gamer_id", id},
                                                                  {"passwd", kPassword},
                                                                  {"company_name", "Co" + id},
                                                                  {"ceo_name", "Ceo"},
                                                                  {"app_type", "0"},
                                                                  {"location", "ko"}});
            if (!joined) return;
            takeSession(*joined);
            for (int i = 0; i < operations && errors.size() < 10; ++i) {
                switch (i % 10) {
                    case 0:
                    case 5:
                        if (const auto a = signed_("load")) report(*a, "money");
                        break;
                    case 1:
                    case 6:
                        if (const auto a = signed_("message_maker", {{"sum_of_salary", "0"}}))
                            report(*a, "gamerMoney");
                        break;
                    case 2:
                    case 7:
                        signed_("load_message");
                        break;
                    case 3:
                    case 8:
                        signed_("load_quest_process");
                        break;
                    case 4:
                        // A sign-in on the same device: the new key must serve at once.
                        if (const auto a =
                                post("signin_complete",
                                     {{"gamer_id", id}, {"passwd", kPassword}, {"location", "ko"}}))
                            takeSession(*a);
                        break;
                    default:
                        if (const auto a = signed_("message_maker", {{"sum_of_salary", "1"}}))
                            report(*a, "gamerMoney");
                        break;
                }
            }
            // The last word on the balance: what the server holds equals what it reported.
            if (const auto a = signed_("load"); a && balance && a->toInt64("money") != *balance)
                errors.push_back("final balance " + a->text("money") + ", reported " +
                                 std::to_string(*balance));
        }

        std::optional<game::ServerAnswer> post(const std::string& operation, httplib::Params form) {
            ++requests;
            const auto sent = std::chrono::steady_clock::now();
            const auto res = client.Post("/" + operation + ".php", form);
            latencies.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count());
            if (!res || res->status != 200) {
                errors.push_back(operation + ": " +
                                 (res ? "status " + std::to_string(res->status)
                                      : "no answer (" + httplib::to_string(res.error()) + ")"));
                return std::nullopt;
            }
            auto answer = game::ServerAnswer::decode(res->body);
            if (!answer || answer->isSignedInElsewhere() ||
                (answer->has("success") && !answer->equals("success", 1))) {
                errors.push_back(operation + " refused: " + res->body.substr(0, 80));
                return std::nullopt;
            }
            return answer;
        }

        std::optional<game::ServerAnswer> signed_(const std::string& operation,
                                                  httplib::Params extra = {}) {
            extra.emplace("gamer_id", id);
            extra.emplace("passwd", kPassword);
            extra.emplace("random_key", key);
            extra.emplace("gamer_idx", idx);
            extra.emplace("version", "1.5.02");
            extra.emplace("location", "ko");
            return post(operation, std::move(extra));
        }

        void takeSession(const game::ServerAnswer& answer) {
            key = answer.text("randomKey");
            idx = answer.text("gamer_idx");
        }

        // None of the operations in the mix moves money, so every balance an answer reports
        // must equal the first one.
        void report(const game::ServerAnswer& answer, const char* field) {
            const int64_t money = answer.toInt64(field);
            if (!balance) balance = money;
            if (money != *balance)
                errors.push_back(std::string(field) + " " + std::to_string(money) +
                                 ", reported before " + std::to_string(*balance));
        }

        static constexpr const char* kPassword = "loadpw1";
        httplib::Client client;
        std::string id;
        std::string key;
        std::string idx;
        std::optional<int64_t> balance;
        int64_t requests = 0;
        std::vector<double> latencies;
        std::vector<std::string> errors;
    };

    std::string host_;
    int port_;
};

}  // namespace reliability
