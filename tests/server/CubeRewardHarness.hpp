#pragma once
// Operations that move cubes, as a forged client would call them: balances set and read on the
// server's database, and one request sent many times at once.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {

class CubeRewardHarness : public ServerHarness {
protected:
    void setCubes(const Login& login, int64_t cubes) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET cube = ?1 WHERE gamer_id = ?2")
            .bind(1, cubes)
            .bind(2, login.gamerId)
            .run();
    }
    int64_t cubes(const Login& login) { return std::stoll(signedCall("load", login).at("cube")); }
    // How many of `copies` identical requests sent together were answered `success` 1.
    int raced(const std::string& operation, const Login& login, const Fields& fields,
              int copies = 8) {
        std::atomic<int> ready = 0, paid = 0;
        std::vector<std::thread> senders;
        for (int i = 0; i < copies; ++i)
            senders.emplace_back([&] {
                ++ready;
                while (ready < copies) std::this_thread::yield();
                const Fields a = signedCall(operation, login, fields);
                if (a.count("success") && a.at("success") == "1") ++paid;
            });
        for (auto& s : senders) s.join();
        return paid;
    }
};

}  // namespace server_test
