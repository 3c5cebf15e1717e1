// The tallowbrook-server program: its options, a hard kill in the middle of a run of writes,
// and a database it cannot use.
#include "tests/server/ServerProgram.hpp"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// The password is derived from the id, so signing in later needs nothing but the id: "early" gets
// "pwearly", which a test below writes out by hand. Changing the "pw" prefix means changing the
// sign-in forms in this file too.
Fields signUpForm(const std::string& id) {
    return {{"gamer_id", id},    {"passwd", "pw" + id}, {"company_name", "Co" + id},
            {"ceo_name", "Ceo"}, {"app_type", "1"},     {"version", "1.5.02"},
            {"location", "ko"}};
}

// The credentials of a signed-in operation of the account signed up with signUpForm(id).
Fields sessionForm(const std::string& id, const Fields& signedIn) {
    // The answer spells the session key "randomKey" while a request sends it back as "random_key".
    // Both at() calls throw when the answer lacks the field, so pass the answer of a sign-up or
    // sign-in that succeeded.
    return {{"gamer_id", id},
            {"passwd", "pw" + id},
            {"random_key", signedIn.at("randomKey")},
            {"gamer_idx", signedIn.at("gamer_idx")},
            {"version", "1.5.02"},
            {"location", "ko"}};
}

// An id is recorded only after its success answer has arrived, so each recorded account has to be
// there after the kill. Sign-ups cut off between request and answer may have been stored or not,
// and the test makes no claim about them.
TEST(ServerProgram, KillDuringWritesLosesNoCommittedAccount) {
    TempFolder folder;
    const std::string db = folder.file("game.db").string();
    std::vector<std::string> committed;
    {
        // With port 0 the real port is known only from url(). The enclosing block destroys this
        // object before the second program opens the same database file.
        ServerProgram program({"--port", "0", "--db", db});
        ASSERT_FALSE(program.url().empty()) << program.output();

        // Four writers sign up as fast as they can; an account counts once its answer is in.
        std::mutex mutex;
        std::condition_variable grew;
        // Atomic because the main thread clears it while the writers read it. It is checked
        // between requests only; a writer whose post fails returns without looking at it.
        std::atomic<bool> running = true;
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&, w] {
                for (int i = 0; running; ++i) {
                    // Writer number and counter together keep ids distinct across threads, for
                    // example "w2n17", so no sign-up is refused for a name already taken.
                    const std::string id = "w" + std::to_string(w) + "n" + std::to_string(i);
                    const auto a = post(program.url(), "signup_complete100100250", signUpForm(id));
                    if (!a) return;  // the server is gone
                    // The field is looked for before it is read, because an exception from at()
                    // that left a thread's function would end the whole test process.
                    if (a->count("success") && a->at("success") == "1") {
                        // The four writers append to one vector and the waiting predicate reads
                        // its size, so both happen under this mutex.
                        std::lock_guard lock(mutex);
                        committed.push_back(id);
                        grew.notify_all();
                    }
                }
            });
        }
        {
            std::unique_lock lock(mutex);
            // The wait gives up the lock while it sleeps, so the writers can record. A timeout is
            // not asserted here: a fatal assertion returns from the test, and destroying threads
            // that are still joinable would terminate the process. The count is checked after the
            // join instead.
            grew.wait_for(lock, std::chrono::seconds(60), [&] { return committed.size() >= 24; });
        }
        // The kill comes before the flag is cleared so that the writers are still sending when the
        // process dies. The other way round they might have stopped already, and the kill would
        // hit an idle server.
        program.killHard();
        running = false;
        // The writers hold references to the mutex, the flag and the program, so they must end
        // before this block does. After the join the vector is read without the lock.
        for (auto& t : writers) t.join();
    }
    // At least 24 accounts, six a writer on average. More is normal, since writers go on recording
    // between the end of the wait and the kill.
    ASSERT_GE(committed.size(), 24u);

    ServerProgram again({"--port", "0", "--db", db});
    ASSERT_FALSE(again.url().empty()) << again.output();
    for (const auto& id : committed) {
        const auto a = post(again.url(), "signin_complete",
                            {{"gamer_id", id}, {"passwd", "pw" + id}, {"location", "ko"}});
        ASSERT_TRUE(a);
        EXPECT_EQ(a->at("success"), "1") << id;
    }
    // The file takes new accounts after the crash.
    EXPECT_EQ(post(again.url(), "signup_complete100100250", signUpForm("after"))->at("success"),
              "1");
    // A status of 0 means that it stopped when asked; terminate() gives -1 when it did not end in
    // time.
    EXPECT_EQ(again.terminate(), 0);
}

TEST(ServerProgram, RefusesWhatItCannotServe) {
    TempFolder folder;
    const std::string db = folder.file("game.db").string();
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        // In the rows below, 0 is for help, 1 for a well-formed host that is refused, and 2 for an
        // option that is unknown or whose value cannot be used.
        int status;
    };
    const Case cases[] = {
        {"help", {"--help"}, 0},
        {"a host off this machine", {"--host", "192.168.1.10", "--db", db}, 1},
        {"a port that is no number", {"--port", "80a", "--db", db}, 2},
        {"an option it does not know", {"--verbose"}, 2},
        {"an event that ends before it starts", {"--trading-event", "now+1d,now", "--db", db}, 2},
        {"an event of no times", {"--trading-event", "soon,later", "--db", db}, 2},
        {"a gift of no goods the game has", {"--gift-mail", "all,gold,5,Gold", "--db", db}, 2},
        {"a gift of nothing", {"--gift-mail", "all,cube,0,Nothing", "--db", db}, 2},
        {"a gift with no title", {"--gift-mail", "all,cube,5", "--db", db}, 2},
    };
    for (const auto& c : cases) {
        // Each row gets a process of its own. An empty url() shows that it did not begin to serve,
        // and the exit status then tells which kind of refusal it was.
        ServerProgram program(c.arguments);
        EXPECT_TRUE(program.url().empty()) << c.what;
        EXPECT_EQ(program.exitStatus(), c.status) << c.what;
    }
}

TEST(ServerProgram, HelpListsWhatTheOperatorCanStart) {
    // The program ends without saying where it listens, so output() holds all that it printed and
    // can be searched for the options.
    ServerProgram program({"--help"});
    EXPECT_EQ(program.exitStatus(), 0);
    for (const char* option :
         {"--trading-event START,END", "--gift-mail TO,GOODS,AMOUNT,TITLE", "--cube-sale"})
        EXPECT_NE(program.output().find(option), std::string::npos) << option;
}

TEST(ServerProgram, RunsTheTradingEventSendsGiftsAndOpensTheCubeSale) {
    TempFolder folder;
    const std::string db = folder.file("game.db").string();
    {
        // The first run exists only to create "early", so that the gift addressed to that account
        // has a receiver when the second run starts on the same database.
        ServerProgram first({"--port", "0", "--db", db});
        ASSERT_EQ(post(first.url(), "signup_complete100100250", signUpForm("early"))->at("success"),
                  "1");
        EXPECT_EQ(first.terminate(), 0);
    }
    // The title of the first gift contains a comma and is expected back whole, so only the first
    // three commas of --gift-mail separate fields. The option may be given more than once.
    ServerProgram program({"--port", "0", "--db", db, "--trading-event", "now,now+3d",
                           "--gift-mail", "all,cube,50,Welcome, everyone", "--gift-mail",
                           "early,money,900,For the first", "--cube-sale"});
    ASSERT_FALSE(program.url().empty()) << program.output();
    const auto in = post(program.url(), "signin_complete",
                         {{"gamer_id", "early"}, {"passwd", "pwearly"}, {"location", "ko"}});
    ASSERT_TRUE(in);
    const Fields login = sessionForm("early", *in);
    const auto event = post(program.url(), "simulation_event_info", login);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->at("success"), "1");
    // The dates depend on the day of the run, so only the length is compared: two MM/DD dates
    // joined by " - " make 13 characters.
    EXPECT_EQ(event->at("eventPeriod").size(), std::string("12/28 - 12/31").size());
    const auto mails = post(program.url(), "load_message", login);
    ASSERT_TRUE(mails);
    // The gift given last on the command line heads the list. The amounts below follow the same
    // order, 900 before 50.
    EXPECT_EQ(listColumn(*mails, "titleList"),
              (std::vector<std::string>{"For the first", "Welcome, everyone"}));
    EXPECT_EQ(listColumn(*mails, "amountList"), (std::vector<std::string>{"900", "50"}));
    EXPECT_EQ(post(program.url(), "load", login)->at("cube_sale_event"), "1");
    EXPECT_EQ(program.terminate(), 0);
}

TEST(ServerProgram, APlayerWhoSignsUpLaterFindsTheEventAndTheGiftToAll) {
    TempFolder folder;
    // The database is new, so neither gift has a receiver when the program starts, and it must
    // start all the same. The gift to "all" has to reach an account made afterwards, and the one
    // to "early" must not.
    ServerProgram program({"--port", "0", "--db", folder.file("game.db").string(),
                           "--trading-event", "now,now+3d", "--gift-mail",
                           "all,cube,50,A welcome gift", "--gift-mail", "early,money,900,Not his"});
    ASSERT_FALSE(program.url().empty()) << program.output();
    const auto up = post(program.url(), "signup_complete100100250", signUpForm("late"));
    ASSERT_TRUE(up);
    ASSERT_EQ(up->at("success"), "1");
    // A sign-up answer carries the session key and the account number, so the player can go on
    // without signing in first.
    const Fields login = sessionForm("late", *up);
    EXPECT_EQ(post(program.url(), "simulation_event_info", login)->at("success"), "1");
    const auto mails = post(program.url(), "load_message", login);
    ASSERT_TRUE(mails);
    EXPECT_EQ(listColumn(*mails, "titleList"), (std::vector<std::string>{"A welcome gift"}));
    EXPECT_EQ(listColumn(*mails, "amountList"), (std::vector<std::string>{"50"}));
    EXPECT_EQ(program.terminate(), 0);
}

// The counterpart of the two tests above: the same fields read "0" when the options are left out,
// which shows that the "1" there comes from the options.
TEST(ServerProgram, RunsNoEventGiftOrSaleUnlessAsked) {
    TempFolder folder;
    ServerProgram program({"--port", "0", "--db", folder.file("game.db").string()});
    const auto up = post(program.url(), "signup_complete100100250", signUpForm("plain"));
    ASSERT_TRUE(up);
    const Fields login = sessionForm("plain", *up);
    EXPECT_EQ(post(program.url(), "simulation_event_info", login)->at("success"), "0");
    EXPECT_EQ(post(program.url(), "load", login)->at("cube_sale_event"), "0");
    EXPECT_EQ(program.terminate(), 0);
}

TEST(ServerProgram, LeavesADamagedDatabaseAsItFoundIt) {
    TempFolder folder;
    const auto db = folder.file("game.db");
    const std::string junk(8192, 'x');
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the program opens it.
    std::ofstream(db) << junk;

    ServerProgram program({"--port", "0", "--db", db.string()});
    EXPECT_TRUE(program.url().empty());
    EXPECT_EQ(program.exitStatus(), 1);
    // Read only after exitStatus() has returned, so that a change made while the program was
    // ending would be seen as well. The comparison covers all 8192 bytes.
    std::ifstream in(db);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == junk);
}

TEST(ServerProgram, ListensOnTheLoopbackAddressAskedFor) {
    TempFolder folder;
    ServerProgram program(
        {"--host", "127.0.0.2", "--port", "0", "--db", folder.file("game.db").string()});
    ASSERT_EQ(program.url().rfind("http://127.0.0.2:", 0), 0u) << program.output();
    EXPECT_EQ(post(program.url(), "signup_complete100100250", signUpForm("local"))->at("success"),
              "1");
    EXPECT_EQ(program.terminate(), 0);
}

}  // namespace
}  // namespace server_test
