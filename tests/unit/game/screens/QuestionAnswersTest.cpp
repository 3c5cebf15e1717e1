// The question answers on their own: the next floor's start that a Yes asks the server for, and
// its answer, which reaches the works only while the answers still stand.
#include "game/screens/QuestionAnswers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "platform/runtime/Clock.hpp"
#include "tests/unit/game/net/RecordingTransport.hpp"

namespace {

using game::screens::QuestionAnswers;
using platform::core::makeRef;

// The question id for which a Yes sends the request for the next floor's start.
constexpr int32_t kBuildOffice = 60;

class QuestionAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The global points at a fixture member without owning it, so TearDown has to clear it
        // before the fixture is destroyed.
        game::Root::netManager = &net_;
        game::Session::userData = game::UserData("kim01", "pw", 77, 5);
        // With 3 as the highest floor, the request must name floor 4.
        tower_.currentMaxFloorNum = 3;
        QuestionAnswers::Actions actions;
        actions.buildNextOfficeStartOnServer = [this](const game::ServerAnswer& answer) {
            started_.push_back(answer.text("success"));
        };
        answers_ = makeRef<QuestionAnswers>(tower_, std::move(actions));
    }
    void TearDown() override {
        game::Root::netManager = nullptr;
        game::Session::userData.reset();
    }

    game::testing::RecordingTransport transport_;
    platform::runtime::ManualClock clock_;
    // Built from transport_ and clock_, which are declared above it so that they exist first and
    // are destroyed last.
    game::NetManager net_{transport_,
                          clock_,
                          {"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/",
                           "http://127.0.0.1:8080", "ko", "1.5.02"}};
    game::Tower tower_;
    std::vector<std::string> started_;
    platform::core::Ref<QuestionAnswers> answers_;
};

TEST_F(QuestionAnswersTest, TheNextFloorsStartReachesTheWorksOnlyWhileTheAnswersStand) {
    // The pass with the answers still standing has to come first, because the other one drops the
    // fixture's own reference for good.
    for (const bool answersGone : {false, true}) {
        transport_.sent.clear();
        started_.clear();
        // This is a second reference to the same object; it goes away only when both are cleared.
        platform::core::Ref<QuestionAnswers> answers = answers_;
        answers->yes(QuestionAnswers::Question{kBuildOffice, 250000, "", -1, nullptr});
        // Stops the test here if nothing was sent, since the next lines index the first request.
        ASSERT_EQ(transport_.sent.size(), 1u) << answersGone;
        EXPECT_EQ(transport_.sent[0].form.value("next_office_price"), "250000");
        EXPECT_EQ(transport_.sent[0].form.value("next_office_floor"), "4");
        if (answersGone) answers = answers_ = nullptr;
        // The reply arrives after the release in the second pass, and the action must then stay
        // uncalled although the request was already out.
        transport_.answer(0, "success=1&randomKey=77");
        EXPECT_EQ(started_,
                  answersGone ? std::vector<std::string>{} : std::vector<std::string>{"1"})
            << answersGone;
    }
}

}  // namespace
