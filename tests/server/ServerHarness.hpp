#pragma once
// A local server on an ephemeral loopback port with a fresh database and a manual clock, and a
// client that speaks to it as the game does: form posts in, URL variables out.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Clock.hpp"
#include "server/LocalServer.hpp"

namespace server_test {

using Fields = std::map<std::string, std::string>;

struct Login {
    std::string gamerId;
    std::string password;
    std::string randomKey;
    std::string gamerIdx;
    std::string location = "ko";
};

// A temporary folder removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Posts to a server root and decodes the answer; nothing when the request failed.
std::optional<Fields> post(const std::string& url, const std::string& operation,
                           const Fields& form);

// A column of a list answer as the client reads it: split at "/", each item decoded.
std::vector<std::string> listColumn(const Fields& answer, const std::string& field);

class ServerHarness : public ::testing::Test {
protected:
    ServerHarness();

    // A fresh server on the same database file, as after a restart.
    void restart();

    std::optional<Fields> call(const std::string& operation, const Fields& form) {
        return post(server->url(), operation, form);
    }
    Fields signUp(const std::string& id, const std::string& password, const std::string& company,
                  const std::string& ceo, const std::string& location = "ko");
    Fields signIn(const std::string& id, const std::string& password,
                  const std::string& location = "ko");
    // Signs up and returns the login the client would save: the company as it is founded, its
    // founder at no desk yet.
    Login foundedAccount(const std::string& id, const std::string& location = "ko");
    // A company past its first steps: founded, its founder seated at the first desk of floor 1
    // as the first tutorial seats him.
    Login newAccount(const std::string& id, const std::string& location = "ko");
    // An operation with the four credential fields, `version` and `location`.
    Fields signedCall(const std::string& operation, const Login& login, Fields extra = {});

    // Gives the account the visitor seed that brings a customer for `floor` at this second of
    // the clock, and returns the second: the arrival a start of his project names.
    int64_t customerArrives(const Login& login, int32_t floor);

    // Runs a statement on the server's database with its whole-number parameters in order.
    void sql(const std::string& text, std::initializer_list<int64_t> values = {});
    // The first column of the first row a query gives, -1 for no row.
    int64_t sqlNumber(const std::string& text, std::initializer_list<int64_t> values = {});

    TempFolder folder;
    platform::runtime::ManualClock clock{1'800'000'000};
    // What the connections' deadlines are measured on: it moves only when a test says so.
    platform::runtime::ManualClock wall;
    std::unique_ptr<server::LocalServer> server;
};

}  // namespace server_test
