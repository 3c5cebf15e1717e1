// The balances that the parking floor and the campus report with "statusUpdate".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/view/campus/CampusView.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::Main;

// Calls the campus desk's handler with hand-made events and reads the balances back. The five
// start values all differ, so a number landing in the wrong balance shows.
class StatusUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        platform::runtime::DataFolder::set(folder_.path());
        game::LocalSaveData::reset();
        main_ = platform::core::makeRef<Main>();
        auto gamer = platform::core::makeRef<game::PlayerState>();
        gamer->money = "1000";
        gamer->cube = "5";
        gamer->fame = "3";
        gamer->gamerExp = "40";
        // Replaces the record that Main made for itself; the handler has to write to this one.
        main_->player = gamer;
        game::Session::timeStampFromServer = 100;
    }
    void TearDown() override {
        game::Session::timeStampFromServer = 0;
        game::LocalSaveData::reset();
        platform::runtime::DataFolder::reset();
    }
    void report(std::vector<std::string> values) {
        // The texts travel as the event's data, and the handler is called directly, so no campus
        // view is needed.
        platform::display::Event event(game::CampusView::STATUS_UPDATE, false, std::move(values));
        main_->campusDesk->onUserStatusUpdate(event);
    }
    std::vector<std::string> balances() {
        const auto& g = *main_->player;
        // The same order as in the report: money, cubes, fame, experience, server time.
        return {*g.money, *g.cube, *g.fame, *g.gamerExp,
                std::to_string(game::Session::timeStampFromServer)};
    }

    TempFolder folder_;
    platform::core::Ref<Main> main_;
};

TEST_F(StatusUpdate, NumbersOfZeroOrMoreReplaceTheBalancesInOrder) {
    struct Case {
        std::vector<std::string> reported;
        std::vector<std::string> after;
    };
    // A text replaces its balance only if it is a number of zero or more. So "0" sets the cubes to
    // 0, while "-1", "" and "lots" leave the old value.
    const Case cases[] = {
        {{"2500", "-1", "-1", "-1", "-1"}, {"2500", "5", "3", "40", "100"}},
        {{"-1", "0", "", "lots", "1900000000"}, {"1000", "0", "3", "40", "1900000000"}},
        // Money beyond 32 bits comes through as the server wrote it; missing values stay.
        {{"12345678901"}, {"12345678901", "5", "3", "40", "100"}},
        {{"-1", "-1", "9", "60", "-1"}, {"1000", "5", "9", "60", "100"}},
    };
    for (const Case& c : cases) {
        // Run again for each case, because the one before has changed the balances and perhaps the
        // server time.
        SetUp();
        report(c.reported);
        EXPECT_EQ(balances(), c.after) << c.reported[0];
    }
}

TEST_F(StatusUpdate, AnythingButTextsChangesNothing) {
    // The data is a bare number, not a list of texts. It would do as money, yet nothing may
    // change.
    platform::display::Event event(game::CampusView::STATUS_UPDATE, false, 2500);
    main_->campusDesk->onUserStatusUpdate(event);
    EXPECT_EQ(balances(), (std::vector<std::string>{"1000", "5", "3", "40", "100"}));
}

}  // namespace
