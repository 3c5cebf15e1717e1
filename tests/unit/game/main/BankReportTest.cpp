// The reports of a term's end and the cube finishes, against a transport that answers when the
// test says: one report per product is out at a time, and only an accepted one marks it over.
#include <gtest/gtest.h>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/XmlData_JA.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/runtime/Clock.hpp"
#include "tests/unit/game/net/RecordingTransport.hpp"

namespace {

using game::Main;
using platform::core::makeRef;

// The server's time, 100,000,000 seconds ahead of the device clock below. Measured by the device
// clock the deposit would not even have begun, so a report shows that the server's time is used.
constexpr int64_t kNow = 1'900'000'000;

class BankReport : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals point at members of this fixture, so TearDown sets them back to null before
        // those members are destroyed.
        game::Root::netManager = &net_;
        game::Root::xmlData = &tables_;
        game::Session::userData = game::UserData("kim01", "pw", 77, 5);
        game::Session::timeStampFromServer = kNow;
        main_ = makeRef<Main>();
        // The deposit of level 1 (3,600 s) has just run out; the investment runs a day.
        game::PlayerState& g = gamer();
        g.bankLoanLevel = g.bankDepositLevel = g.bankInvestLevel = 1;
        // A start of -1 means that no loan is running. The investment is 100 seconds into its day,
        // which leaves the deposit as the one product due for a report.
        g.bankLoanStartTime = -1;
        g.bankDepositStartTime = kNow - 3600;
        g.bankInvestStartTime = kNow - 100;
        g.bankLoanComplete = g.bankDepositComplete = g.bankInvestComplete = 0;
        g.cube = "30";
        main_->bankDesk->drawBankWindow();
        main_->windowRouter.setCurrent(game::screens::BANK_WINDOW);
    }
    void TearDown() override {
        main_->dialogs.removeAlert();
        game::Root::netManager = nullptr;
        game::Root::xmlData = nullptr;
        game::Session::userData.reset();
        game::Session::timeStampFromServer = 0;
    }
    game::PlayerState& gamer() { return *main_->player; }
    // Counts requests by the script name in the address. The slash in front keeps a longer name
    // that merely ends the same way from matching.
    size_t sentTo(const std::string& operation) const {
        size_t n = 0;
        for (const auto& r : transport_.sent)
            if (r.url.find("/" + operation + ".php") != std::string::npos) ++n;
        return n;
    }
    std::string alertText() {
        return main_->dialogs.alertText ? main_->dialogs.alertText->text() : "";
    }

    platform::runtime::ManualClock clock_{1'800'000'000};
    game::testing::RecordingTransport transport_;
    game::NetManager net_{transport_,
                          clock_,
                          {"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/",
                           "http://127.0.0.1:8080", "ja", "1.5.02"}};
    game::XmlData_JA tables_;
    // Declared last, so it is destroyed before the client, tables and transport it works with.
    platform::core::Ref<Main> main_;
};

TEST_F(BankReport, AReportIsNotResentWhileOneIsOut) {
    // Two updates in a row, as on two seconds, with no answer between them: the second must see
    // that the report for product 2, the deposit, is still out.
    main_->bankDesk->updateBankData();
    main_->bankDesk->updateBankData();
    ASSERT_EQ(transport_.sent.size(), 1u);
    EXPECT_EQ(transport_.sent[0].form.value("product_num"), "2");

    // Refused, with no server time: the clock and the flag stay; the next second asks again.
    transport_.answer(0, "success=0&randomKey=77&bankProductKind=2");
    EXPECT_EQ(game::Session::timeStampFromServer, kNow);
    EXPECT_EQ(gamer().bankDepositComplete, 0);
    main_->bankDesk->updateBankData();
    ASSERT_EQ(transport_.sent.size(), 2u);

    // A failure lets the next one go too.
    transport_.fail(1, "down");
    main_->bankDesk->updateBankData();
    ASSERT_EQ(transport_.sent.size(), 3u);
    EXPECT_EQ(gamer().bankDepositComplete, 0);

    // Only this answer carries success=1. Its currentTime moves the server's clock on by 4
    // seconds, and the flag turns to 1, which ends the reports.
    transport_.answer(2, "success=1&randomKey=77&currentTime=1900000004&bankProductKind=2");
    EXPECT_EQ(game::Session::timeStampFromServer, 1'900'000'004);
    EXPECT_EQ(gamer().bankDepositComplete, 1);
    main_->bankDesk->updateBankData();
    EXPECT_EQ(transport_.sent.size(), 3u) << "an over product is not reported";
}

TEST_F(BankReport, ACubeFinishReportsItsProductOnlyWhenPaid) {
    main_->bankDesk->useCubeForInvest(25);
    ASSERT_EQ(sentTo("use_cube_for_invest"), 1u);
    EXPECT_EQ(transport_.sent[0].form.value("cube_num_for_complete"), "25");
    // A success of 2 means too few cubes: the player is told, the balance stays at 30, and no
    // report of the investment goes out.
    transport_.answer(0, "success=2&randomKey=77");
    EXPECT_EQ(alertText(), game::Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
    EXPECT_EQ(sentTo("bank_product_complete"), 0u);
    EXPECT_EQ(gamer().cube, "30");

    main_->bankDesk->useCubeForInvest(25);
    // The new balance is taken from the answer, 30 - 25 = 5. Being paid sets off the report for
    // product 3 by itself, as the third request.
    transport_.answer(1, "success=1&randomKey=77&gamerCube=5");
    EXPECT_EQ(gamer().cube, "5");
    ASSERT_EQ(transport_.sent.size(), 3u);
    EXPECT_NE(transport_.sent[2].url.find("/bank_product_complete.php"), std::string::npos);
    EXPECT_EQ(transport_.sent[2].form.value("product_num"), "3");

    // This request stays unanswered; the check is only that the deposit has its own operation.
    main_->bankDesk->useCubeForDeposit(1);
    EXPECT_EQ(sentTo("use_cube_for_deposit"), 1u);
}

}  // namespace
