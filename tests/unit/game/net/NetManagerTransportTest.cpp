// How requests leave and how answers, failures and silence come back to their callers.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/app/AppSettings.hpp"
#include "game/net/NetManager.hpp"
#include "tests/unit/game/net/RecordingTransport.hpp"

namespace game {
namespace {

// Drives a NetManager against a transport that only records and a clock moved by hand, so the test
// decides when a request is answered, fails or runs out of time. The fixture's hooks turn the
// manager's reactions into counters and an ordered event list, which are compared with what the
// callers' own functions received. Requests are addressed by index, in the order they were sent,
// and a timeout shows only once the clock has been advanced and update() called. The later tests
// build their own manager to check how the settings choose the URLs and which addresses are
// refused.
NetSettings editionSettings(std::string language) {
    return {"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/", "http://127.0.0.1:8080",
            std::move(language), "1.5.02"};
}

class NetManagerTransport : public ::testing::Test {
protected:
    // The hooks capture this and read the fields when they run, not when the manager is built, so
    // a test may change sentWithAWait at any point before the request it should affect.
    NetManagerTransport()
        : net(transport, clock, editionSettings("ko"),
              NetHooks{[this] { return sentWithAWait; }, [this] { ++busyIndicatorHidden; },
                       [this] { ++loggedOut; }, [this] { ++reloads; },
                       [this] { events.push_back("told"); }}) {}

    platform::runtime::ManualClock clock;
    testing::RecordingTransport transport;
    // Whether the requests are sent in the frame that opened a busy wait.
    bool sentWithAWait = true;
    int busyIndicatorHidden = 0;
    int loggedOut = 0;
    int reloads = 0;
    // The caller's failure paths and the player told of failures, in turn.
    std::vector<std::string> events;
    // Has to stay below the clock, the transport and the fields the hooks touch: members are built
    // in declaration order and destroyed in reverse, so those exist before the manager and outlive
    // it.
    NetManager net;
    const UserData player{"kim77", "pw", 12345, 678};
};

TEST_F(NetManagerTransport, TheCompletionReceivesTheDecodedAnswerOnce) {
    std::vector<std::string> money;
    net.bonusCoin(player, 40,
                  [&](const ServerAnswer& a) { money.push_back(a.text("gamerMoney")); });

    transport.answer(0, "success=1&gamerMoney=5%2C000");
    // The first answer settles the request, so this second body must not reach the completion, or
    // money would hold two entries.
    transport.answer(0, "success=1&gamerMoney=9");

    // The escape %2C is decoded to a comma before the completion sees the text, so 5%2C000 is read
    // as 5,000.
    EXPECT_EQ(money, std::vector<std::string>{"5,000"});
    EXPECT_EQ(busyIndicatorHidden, 0);
}

TEST_F(NetManagerTransport, AFailureGoesToTheCallersFunctionElseHidesTheBusyIndicator) {
    std::optional<std::string> reported;
    bool completed = false;
    net.loadGamerInfo(
        player, [&](const ServerAnswer&) { completed = true; },
        [&](const NetFailure& failure) { reported = failure.message; });
    // The same load without a failure function, so the two requests differ only in who has to deal
    // with the failure.
    net.loadGamerInfo(player, [&](const ServerAnswer&) { completed = true; });

    transport.fail(0, "connection refused");
    EXPECT_EQ(reported, "connection refused");
    // Still 0, because the caller's function took the failure over, and with it the busy
    // indicator.
    EXPECT_EQ(busyIndicatorHidden, 0);

    transport.fail(1, "connection refused");
    EXPECT_EQ(busyIndicatorHidden, 1);
    EXPECT_FALSE(completed);
}

TEST_F(NetManagerTransport, AnAnswerThatCannotBeReadTakesTheFailurePath) {
    bool failed = false;
    bool completed = false;
    net.loadGamerInfo(
        player, [&](const ServerAnswer&) { completed = true; },
        [&](const NetFailure&) { failed = true; });
    net.levelUpReward(player, 500, 1, [&](const ServerAnswer&) { completed = true; });

    // Neither an empty body nor an HTML page is made of name=value pairs, so both count as
    // failures although the transport delivered them as answers. Request 0 has a failure function
    // and request 1 has none, which is why the indicator is hidden once and not twice.
    transport.answer(0, "");
    transport.answer(1, "<html>502 Bad Gateway</html>");

    EXPECT_TRUE(failed);
    EXPECT_EQ(busyIndicatorHidden, 1);
    EXPECT_FALSE(completed);
}

TEST_F(NetManagerTransport, AnUnansweredRequestTimesOutAfterThirtySeconds) {
    std::vector<std::string> failures;
    bool completed = false;
    net.getReward(
        NetManager::credentialForm(player), [&](const ServerAnswer&) { completed = true; },
        [&](const NetFailure& failure) { failures.push_back(failure.message); });
    net.rideVehicle(player, 2);

    clock.advance(29.9);
    net.update();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(busyIndicatorHidden, 0);

    // Brings the age of both requests to exactly thirty seconds, which already counts as timed
    // out. Advancing the clock does nothing by itself; the update() that follows finds the expired
    // requests.
    clock.advance(0.1);
    net.update();
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(busyIndicatorHidden, 1);
    // Both tickets are cancelled, whether or not the caller gave a failure function. A ticket is
    // the request's place in the sent list, hence 0 and 1.
    EXPECT_EQ(transport.cancelled, (std::vector<NetTransport::Ticket>{0, 1}));

    // The server's late answer finds nobody waiting for it any more.
    transport.answer(0, "success=1");
    // The recording transport's cancel() only notes the ticket, so the old handlers can still be
    // called. Ignoring them is up to the manager.
    transport.fail(1, "late");
    net.update();
    EXPECT_FALSE(completed);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(busyIndicatorHidden, 1);
    EXPECT_EQ(net.pendingRequestCount(), 0u);
}

TEST_F(NetManagerTransport, SignedInElsewhereLogsOutAndDropsEveryOtherAnswer) {
    int completions = 0;
    net.loadOwnStock(player, [&](const ServerAnswer&) { ++completions; });
    net.loadMyRanking(player, [&](const ServerAnswer&) { ++completions; });
    net.loadConstructData(player, [&](const ServerAnswer&) { ++completions; });

    // The marker randomKey=4444 outweighs success=1 in the same body: the logout hook runs and
    // even this request's own completion is skipped.
    transport.answer(0, "success=1&randomKey=4444");
    EXPECT_EQ(loggedOut, 1);
    EXPECT_EQ(completions, 0);
    // Ticket 0 is absent because its answer had already arrived; only requests still waiting are
    // cancelled.
    EXPECT_EQ(transport.cancelled, (std::vector<NetTransport::Ticket>{1, 2}));

    transport.answer(1, "success=1&myRank=3");
    transport.fail(2, "late");
    // Sixty seconds is well past the limit, so a request left on the waiting list would time out
    // here and hide the indicator.
    clock.advance(60);
    net.update();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(busyIndicatorHidden, 0);
}

TEST_F(NetManagerTransport, AnswersThatArriveAfterALogoutAreDropped) {
    int completions = 0;
    net.loadmessage(player, [&](const ServerAnswer&) { ++completions; });
    net.dropPendingAnswers();
    transport.answer(0, "success=1");

    // Dropping affects only requests already under way. One sent afterwards, here index 1, is
    // answered as usual, so the count ends at 1.
    net.loadmessage(player, [&](const ServerAnswer&) { ++completions; });
    transport.answer(1, "success=1");
    EXPECT_EQ(completions, 1);
}

TEST_F(NetManagerTransport, ARequestThatCannotBeSentHidesTheBusyIndicatorAndCallsNothing) {
    // From here each send throws before anything is recorded, so the manager has to deal with the
    // exception inside the call that makes the request.
    transport.unreachable = true;
    bool called = false;
    net.loadGamerInfo(
        player, [&](const ServerAnswer&) { called = true; },
        [&](const NetFailure&) { called = true; });
    net.getServerStatus([&](const std::string&) { called = true; },
                        [&](const NetFailure&) { called = true; });

    EXPECT_FALSE(called);
    // Two sends fail, yet the indicator is hidden once rather than once per request. The failure
    // functions stay silent although both calls supplied one.
    EXPECT_EQ(busyIndicatorHidden, 1);
    // Passes the time limit to show that a failed send leaves no waiting entry behind which could
    // time out later and call the failure function.
    clock.advance(31);
    net.update();
    EXPECT_FALSE(called);
}

TEST_F(NetManagerTransport, PurchasesReportTheAmountAndSalesTheCompany) {
    std::vector<int32_t> amounts;
    std::vector<std::string> sold;
    net.buyStock3(player, "c-1", 50, [&](const ServerAnswer&, int32_t a) { amounts.push_back(a); });
    net.buyStockForSimulation(player, "c-2", 10,
                              [&](const ServerAnswer&, int32_t a) { amounts.push_back(a); });
    net.sellStockForSimulation(
        player, "all", "c-3", 0,
        [&](const ServerAnswer&, const std::string& id) { sold.push_back(id); });
    // The bodies carry nothing but success=1, so the amounts 50 and 10 and the id c-3 cannot come
    // from the answer; the manager has to keep them from the call until the completion runs.
    for (size_t i = 0; i < 3; ++i) transport.answer(i, "success=1");

    EXPECT_EQ(amounts, (std::vector<int32_t>{50, 10}));
    EXPECT_EQ(sold, std::vector<std::string>{"c-3"});
}

TEST_F(NetManagerTransport, AnOperationSentWithoutCompletionDropsItsAnswer) {
    net.rideVehicle(player, 2);
    // With no completion given, the answer must still settle the request without calling an empty
    // function. The single hide expected below comes from the failed second request.
    transport.answer(0, "success=1");
    net.rideVehicle(player, 3);
    transport.fail(1, "offline");

    EXPECT_EQ(busyIndicatorHidden, 1);
    EXPECT_EQ(net.pendingRequestCount(), 0u);
}

TEST_F(NetManagerTransport, ARequestThatOpenedNoWaitClosesNobodyElsesWait) {
    sentWithAWait = false;
    net.bonusCoin(player, 40, [](const ServerAnswer&) {});
    net.getRewardAttackSpy(player, 1, "spy", 0, [](const ServerAnswer&) {});
    net.levelUpReward(player, 500, 1, [](const ServerAnswer&) {});
    net.rideVehicle(player, 2);
    // Each way a request can go wrong is taken once the wait hook says no: index 0 fails, index 1
    // is unreadable, 2 and 3 run out of time, and the last cannot be sent. One wrong hide on any
    // of these paths would make the count non-zero.
    transport.fail(0, "offline");
    transport.answer(1, "<html>502 Bad Gateway</html>");
    clock.advance(30);
    net.update();
    transport.unreachable = true;
    net.rideVehicle(player, 3);

    EXPECT_EQ(busyIndicatorHidden, 0);
    EXPECT_EQ(net.pendingRequestCount(), 0u);
}

TEST_F(NetManagerTransport, ALostAnswerToAChangeReloadsTheGameOnceAndALostLoadDoesNot) {
    net.loadGamerInfo(player, [](const ServerAnswer&) {});
    net.loadOwnStock(player, [](const ServerAnswer&) {});
    clock.advance(30);
    net.update();
    EXPECT_EQ(reloads, 0);

    // A failure that came back is no lost answer; two changes lost together reload once.
    net.bonusCoin(player, 40, [](const ServerAnswer&) {});
    // Index 2, since the two loads above took 0 and 1.
    transport.fail(2, "offline");
    net.hireApplicant(player, 500, "1002", [](const ServerAnswer&) {});
    net.rideVehicle(player, 2);
    // Both changes expire in the same update(), which asks for one reload for the pair. Changes
    // lost at different times bring one reload each, as the next test shows.
    clock.advance(30);
    net.update();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(net.pendingRequestCount(), 0u);
}

TEST_F(NetManagerTransport, EveryFailureIsToldAfterTheCallersPathAndALostChangeByItsReload) {
    // Writes to the same list as the fixture's told hook, so the order of the two entries shows
    // which ran first.
    const auto path = [this](const NetFailure&) { events.push_back("path"); };
    net.loadGamerInfo(
        player, [](const ServerAnswer&) {}, path);
    transport.fail(0, "connection reset");
    EXPECT_EQ(events, (std::vector<std::string>{"path", "told"}));

    events.clear();
    net.bonusCoin(player, 40, [](const ServerAnswer&) {});
    transport.answer(1, "<html>502 Bad Gateway</html>");
    net.loadOwnStock(player, [](const ServerAnswer&) {});
    clock.advance(30);
    net.update();
    // The first entry comes from the unreadable answer to a change, the second from the load that
    // ran out of time. Neither reloads: that takes a change whose answer never came.
    EXPECT_EQ(events, (std::vector<std::string>{"told", "told"}));
    EXPECT_EQ(reloads, 0);

    // A change whose wait runs out, the client's or the transport's own, is told by the reload
    // once it has the server's state.
    events.clear();
    net.hireApplicant(player, 500, "1002", [](const ServerAnswer&) {});
    clock.advance(30);
    net.update();
    net.fireStaff(
        player, 3, [](const ServerAnswer&) {}, path);
    // Calls the handler directly because fail() fills in only the message, and here the second
    // field must be true to mark the transport's own timeout.
    transport.sent.back().onFailure(NetFailure{"no answer in time", true});
    // The only entry is from fireStaff; the hire had no failure function, and neither lost change
    // runs the told hook.
    EXPECT_EQ(events, (std::vector<std::string>{"path"}));
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(net.pendingRequestCount(), 0u);
}

// A change that timed out keeps its request_id for the next call with the same arguments, and an
// answer ends that. The sends are 0 the lost hire, 1 its repeat, 2 a hire with other arguments, 3
// the first hire again after the answer to 1, and 4 a load.
TEST_F(NetManagerTransport, AChangeAskedForAgainAfterItsAnswerWasLostGoesByTheSameId) {
    const auto idOf = [&](size_t i) { return transport.sent[i].form.value("request_id"); };
    net.hireApplicant(player, 500, "1002", [](const ServerAnswer&) {});
    clock.advance(30);
    net.update();
    net.hireApplicant(player, 500, "1002", [](const ServerAnswer&) {});
    net.hireApplicant(player, 500, "1003", [](const ServerAnswer&) {});
    transport.answer(1, "success=1");
    net.hireApplicant(player, 500, "1002", [](const ServerAnswer&) {});
    net.loadGamerInfo(player, [](const ServerAnswer&) {});

    // Has to be an ASSERT: if no ids were sent at all, the comparison below would hold between two
    // empty optionals.
    ASSERT_TRUE(idOf(0).has_value());
    EXPECT_EQ(idOf(1), idOf(0)) << "the lost hire asked for again";
    EXPECT_NE(idOf(2), idOf(0)) << "another hire";
    EXPECT_NE(idOf(3), idOf(0)) << "the same hire once more, after it was answered";
    EXPECT_NE(idOf(3), idOf(2));
    EXPECT_FALSE(idOf(4).has_value()) << "a load changes nothing";
}

TEST(NetManagerEdition, RootAndSettingsFileFollowTheLanguage) {
    struct Case {
        std::string language;
        std::string root;
        std::string settingsUrl;
    };
    // Only ja has a root of its own, so en shares the ko root. The settings file goes by the
    // language itself: ko has no suffix, the others add theirs, as in settings-en.json.
    const std::vector<Case> cases = {
        {"ko", "http://127.0.0.1:8080/ko/",
         "http://127.0.0.1:8080/tallowbrook/settings/settings.json"},
        {"ja", "http://127.0.0.1:8080/ja/",
         "http://127.0.0.1:8080/tallowbrook/settings/settings-ja.json"},
        {"en", "http://127.0.0.1:8080/ko/",
         "http://127.0.0.1:8080/tallowbrook/settings/settings-en.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        platform::runtime::ManualClock clock;
        testing::RecordingTransport transport;
        NetManager net(transport, clock, editionSettings(c.language));
        std::string settingsText;
        net.getServerStatus([&](const std::string& text) { settingsText = text; },
                            [](const NetFailure&) {});
        net.loadQuestProcess(UserData("a", "b", 1), [](const ServerAnswer&) {});

        // Called without an instance, yet it has to match this case's language, so it must be read
        // while this manager is the one built last.
        EXPECT_EQ(NetManager::rootURL(), c.root);
        // Just the common stem, the same for each language; the suffix and the extension are added
        // when the file is requested.
        EXPECT_EQ(net.URL_SETTINGS(), "http://127.0.0.1:8080/tallowbrook/settings/settings");
        // Stops the case here if a request is missing, since the lines below index into the list.
        ASSERT_EQ(transport.sent.size(), 2u);
        EXPECT_EQ(transport.sent[0].method, "GET");
        EXPECT_EQ(transport.sent[0].url, c.settingsUrl);
        EXPECT_TRUE(transport.sent[0].form.fields().empty());
        EXPECT_EQ(transport.sent[1].url, c.root + "load_quest_process.php");
        // The form carries the language and not the root's edition, so en is sent as en even to
        // the ko root.
        EXPECT_EQ(transport.sent[1].form.value("location"), c.language);

        // The settings file is handed over as it came, not decoded.
        transport.answer(0, "{\"code\":0,\"msg\":\"a&b\"}");
        EXPECT_EQ(settingsText, "{\"code\":0,\"msg\":\"a&b\"}");
    }
}

TEST(NetManagerEdition, TheSettingsFetchFailsToItsFunctionAndTimesOut) {
    platform::runtime::ManualClock clock;
    testing::RecordingTransport transport;
    int hidden = 0;
    // The last three hooks are left empty, so a failed fetch must get by without them.
    NetManager net(transport, clock, editionSettings("ko"),
                   NetHooks{[] { return true; }, [&] { ++hidden; }, {}, {}, {}});
    std::vector<std::string> failures;
    const auto onFail = [&](const NetFailure& f) { failures.push_back(f.message); };
    net.getServerStatus({}, onFail);
    net.getServerStatus({}, onFail);

    transport.fail(0, "dns");
    // Only the second fetch is still waiting, so the two failures are one refusal by the transport
    // and one timeout.
    clock.advance(30);
    net.update();

    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "dns");
    EXPECT_EQ(hidden, 0);
}

TEST(NetManagerEdition, TakesItsSettingsFromTheApp) {
    AppSettings::sysLanguage = "ja";
    const auto settings = NetSettings::fromAppSettings();
    // Puts the shared static settings back so that ja does not leak into other tests. As it runs
    // before the checks, sysLanguage still being ja shows that the settings hold their own copy.
    AppSettings::reset();

    EXPECT_EQ(settings.rootJa, AppSettings::URL_JA());
    EXPECT_EQ(settings.rootKo, AppSettings::URL_KO());
    EXPECT_EQ(settings.settingsHost, AppSettings::SETTINGS_HOST());
    EXPECT_EQ(settings.sysLanguage, "ja");
    EXPECT_EQ(settings.version, "1.5.02");
}

TEST(NetManagerEdition, PlainHttpIsRefusedOffThisMachine) {
    struct Case {
        std::string root;
        std::string settingsHost;
        bool accepted;
    };
    // Root and settings host are both checked, and one bad address is enough to refuse the pair.
    // Plain http needs a loopback host; a name that merely begins with the same digits does not
    // qualify, so comparing prefixes is not enough. Another scheme is refused even on loopback.
    const std::vector<Case> cases = {
        {"https://game.example.com/ko/", "https://settings.example.com", true},
        {"http://localhost:9000/", "http://[::1]:9000", true},
        {"http://127.0.0.1:9000/", "http://127.0.0.1", true},
        {"http://game.example.com/ko/", "https://settings.example.com", false},
        {"https://game.example.com/ko/", "http://settings.example.com", false},
        {"http://127.evil.example/ko/", "http://127.0.0.1", false},
        {"ftp://127.0.0.1/", "http://127.0.0.1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root + " " + c.settingsHost);
        platform::runtime::ManualClock clock;
        testing::RecordingTransport transport;
        const NetSettings settings{c.root, c.root, c.settingsHost, "ko", "1.5.02"};
        // The refusal comes from the constructor, so no manager exists that could send to a
        // refused address.
        if (c.accepted)
            EXPECT_NO_THROW(NetManager(transport, clock, settings));
        else
            EXPECT_THROW(NetManager(transport, clock, settings), std::invalid_argument);
    }
}

}  // namespace
}  // namespace game
