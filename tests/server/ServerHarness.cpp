/*
 * Runs a real server inside the test process and speaks to it over HTTP. The constructor starts it
 * through `restart` on a database in the test's own folder; a sign-up then yields a `Login`, whose
 * fields `signedCall` adds to each later request, and `post` sends the form and decodes the
 * answer. `sql` and `sqlNumber` go past HTTP to the same database file, for states that would take
 * long to reach by play. Time comes from manual clocks that the harness owns and the server only
 * points to.
 */
#include "tests/server/ServerHarness.hpp"

#include <unistd.h>

#include "platform/runtime/UrlVariables.hpp"
#include "server/Database.hpp"
#include "tests/server/CustomerSeed.hpp"

namespace server_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tb-server-XXXXXX").string();
    // `mkdtemp` writes the real name over the X's in place, so it needs a writable buffer, and
    // `pattern` holds the folder's name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw for a file it cannot remove, and a destructor
    // must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::optional<Fields> post(const std::string& url, const std::string& operation,
                           const Fields& form) {
    // The client takes scheme, host and port only; the root's path is "/".
    httplib::Client client(url.substr(0, url.size() - 1));
    // In seconds; a server that hangs fails the test instead of blocking it.
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    httplib::Params params(form.begin(), form.end());
    const auto res = client.Post(("/" + operation + ".php").c_str(), params);
    // An empty result means that no answer came at all, so it is tested before the status is read.
    if (!res || res->status != 200) return std::nullopt;
    // Read back with the game's own decoder.
    const auto decoded = platform::runtime::UrlVariables::decode(res->body);
    return Fields(decoded.entries().begin(), decoded.entries().end());
}

ServerHarness::ServerHarness() {
    restart();
}

// Splits first and decodes each item after, so an encoded slash stays within its item: "a/b%2Fc"
// gives "a" and "b/c". An empty text is a list of no items, not of one empty item.
std::vector<std::string> listColumn(const Fields& answer, const std::string& field) {
    std::vector<std::string> items;
    const std::string& text = answer.at(field);
    if (text.empty()) return items;
    size_t from = 0;
    for (size_t at; (at = text.find('/', from)) != std::string::npos; from = at + 1)
        items.push_back(platform::runtime::UrlVariables::unescape(text.substr(from, at - from)));
    // No slash follows the last item, so the loop leaves it over.
    items.push_back(platform::runtime::UrlVariables::unescape(text.substr(from)));
    return items;
}

// The old server is destroyed before the new one opens the same file. The port may change, so
// `call` asks for the URL each time. The clocks keep their time across a restart.
void ServerHarness::restart() {
    server.reset();
    server::LocalServer::Options options;
    options.databasePath = folder.file("game.db").string();
    options.clock = &clock;
    options.connectionClock = &wall;
    // Nearly every test signs up, and a full-cost password hash would slow them all.
    options.passwordCost = server::PasswordHasher::Cost::Minimum;
    server = std::make_unique<server::LocalServer>(options);
}

Fields ServerHarness::signUp(const std::string& id, const std::string& password,
                             const std::string& company, const std::string& ceo,
                             const std::string& location) {
    const auto answer = call("signup_complete100100250", {{"gamer_id", id},
                                                          {"passwd", password},
                                                          {"company_name", company},
                                                          {"ceo_name", ceo},
                                                          {"app_type", "0"},
                                                          {"version", "1.5.02"},
                                                          {"location", location}});
    // An ASSERT works only in functions returning void, so a missing answer is recorded as a
    // failure and an empty one is returned.
    EXPECT_TRUE(answer) << "sign-up got no answer";
    return answer.value_or(Fields{});
}

Fields ServerHarness::signIn(const std::string& id, const std::string& password,
                             const std::string& location) {
    const auto answer = call(
        "signin_complete",
        {{"gamer_id", id}, {"passwd", password}, {"version", "1.5.02"}, {"location", location}});
    EXPECT_TRUE(answer) << "sign-in got no answer";
    return answer.value_or(Fields{});
}

// Password and names follow from the id: "buyer" gets "pw-buyer", "Cobuyer" and "Ceobuyer". After
// a failed sign-up the missing fields stay empty instead of throwing.
Login ServerHarness::foundedAccount(const std::string& id, const std::string& location) {
    const Fields a = signUp(id, "pw-" + id, "Co" + id, "Ceo" + id, location);
    EXPECT_EQ(a.count("success") ? a.at("success") : "", "1") << "sign-up of " << id;
    return Login{id, "pw-" + id, a.count("randomKey") ? a.at("randomKey") : "",
                 a.count("gamer_idx") ? a.at("gamer_idx") : "", location};
}

Login ServerHarness::newAccount(const std::string& id, const std::string& location) {
    Login login = foundedAccount(id, location);
    // After a failed sign-up the index is empty, and `stoll` would throw on it.
    if (!login.gamerIdx.empty())
        sql("UPDATE staff SET floor = 1, room = 1 WHERE account = ?1 AND slot = 0",
            {std::stoll(login.gamerIdx)});
    return login;
}

// The credentials are set after `extra` and replace fields of the same name, so a test of wrong
// credentials has to change the `Login`.
Fields ServerHarness::signedCall(const std::string& operation, const Login& login, Fields extra) {
    extra["gamer_id"] = login.gamerId;
    extra["passwd"] = login.password;
    extra["random_key"] = login.randomKey;
    extra["gamer_idx"] = login.gamerIdx;
    extra["version"] = "1.5.02";
    extra["location"] = login.location;
    const auto answer = call(operation, extra);
    EXPECT_TRUE(answer) << operation << " got no answer";
    return answer.value_or(Fields{});
}

// The seed is worked out for this very second. The clock stands still until a test moves it, so
// the second returned still holds for the next request.
int64_t ServerHarness::customerArrives(const Login& login, int32_t floor) {
    const int64_t now = clock.epochSeconds();
    sql("INSERT OR REPLACE INTO visitor_seeds (account, seed) VALUES (?1, ?2)",
        {std::stoll(login.gamerIdx), seedBringingCustomer(now, floor)});
    return now;
}

void ServerHarness::sql(const std::string& text, std::initializer_list<int64_t> values) {
    server::Database db(folder.file("game.db").string());
    auto st = db.prepare(text);
    // SQL parameters are numbered from 1.
    int i = 1;
    for (const int64_t v : values) st.bind(i++, v);
    st.run();
}

int64_t ServerHarness::sqlNumber(const std::string& text, std::initializer_list<int64_t> values) {
    server::Database db(folder.file("game.db").string());
    auto st = db.prepare(text);
    int i = 1;
    for (const int64_t v : values) st.bind(i++, v);
    // A stored -1 cannot be told from a missing row.
    return st.step() ? st.integer(0) : -1;
}

}  // namespace server_test
