// The window router: which window stands, and which take-downs run when it is left.
#include "game/screens/WindowRouter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using game::screens::WindowRouter;

constexpr int32_t kHome = 10;
constexpr int32_t kFloor = 11;
constexpr int32_t kPicker = 12;
constexpr int32_t kBank = 30;
constexpr int32_t kShop = 80;
// Never registered: a window the router does not know.
constexpr int32_t kStray = 99;

// Each take-down writes down its window and the window current while it ran.
class Routed : public ::testing::Test {
protected:
    Routed() {
        // These windows cover nothing, so leaving one runs a single take-down.
        for (int32_t id : {kHome, kFloor, kBank, kShop}) add(id);
        // The picker stands over the floor view, so leaving it must take down both, the picker
        // first.
        add(kPicker, kFloor);
    }
    void add(int32_t id, int32_t covered = WindowRouter::NONE) {
        router_.add(
            id,
            [this, id] {
                // Noted before the extra action runs, so the entry shows what was current when the
                // take-down began: "11@11" means the router had already moved from the picker to
                // the floor view.
                downs_.push_back(std::to_string(id) + "@" + std::to_string(router_.current()));
                if (const auto then = onDown_.find(id); then != onDown_.end()) then->second();
            },
            covered);
    }

    WindowRouter router_;
    std::vector<std::string> downs_;
    std::map<int32_t, std::function<void()>> onDown_;
};

TEST_F(Routed, LeavingTakesDownWhatIsUpAndNothingElse) {
    struct Case {
        const char* name;
        // Set current one after the other, as windows drawn in place of each other.
        std::vector<int32_t> shown;
        int32_t opened;
        std::vector<std::string> downs;
    };
    // setCurrent replaces the current window silently, so after home, bank and shop only the shop
    // is left to take down. The floor view follows the picker because it was registered as
    // covered. An unknown id can be current but has nothing to run, and reopening the same window
    // takes it down first.
    const Case cases[] = {
        {"nothing up yet", {}, kBank, {}},
        {"one window for another", {kHome}, kBank, {"10@10"}},
        {"only the last of several shown", {kHome, kBank, kShop}, kFloor, {"80@80"}},
        {"the picker with the floor view under it", {kFloor, kPicker}, kHome, {"12@12", "11@11"}},
        {"the floor view alone, no picker up", {kFloor}, kHome, {"11@11"}},
        {"a window the router does not know", {kStray}, kHome, {}},
        {"the same window again", {kBank}, kBank, {"30@30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever the previous row left open without running its take-down, which would
        // otherwise end up in this row's list.
        router_.setCurrent(WindowRouter::NONE);
        downs_.clear();
        for (int32_t id : c.shown) router_.setCurrent(id);
        EXPECT_TRUE(downs_.empty());
        router_.open(c.opened);
        EXPECT_EQ(router_.current(), c.opened);
        EXPECT_EQ(downs_, c.downs);
    }
}

TEST_F(Routed, ATakeDownLeavesNoneCurrentAndASecondFindsNothing) {
    router_.setCurrent(kFloor);
    router_.setCurrent(kPicker);
    router_.takeDown();
    EXPECT_EQ(router_.current(), WindowRouter::NONE);
    // With none current this must do nothing; a repeated "12@12" or "11@11" would mean that a
    // window was torn down twice.
    router_.takeDown();
    EXPECT_EQ(downs_, (std::vector<std::string>{"12@12", "11@11"}));
}

TEST_F(Routed, ATakeDownThatOpensAnotherWindowLeavesThatOneStanding) {
    struct Case {
        const char* name;
        std::vector<int32_t> shown;
        // The window whose take-down opens the shop.
        int32_t opener;
        std::vector<std::string> downs;
    };
    // The opener calls open() from inside its own take-down, while it is still current, and must
    // not be taken down a second time. With the picker as opener the list is still "12@12",
    // "11@11", and the shop is current once both are gone.
    const Case cases[] = {
        {"the current window", {kBank}, kBank, {"30@30"}},
        // What lies under still goes; the shop stays.
        {"the picker over the floor view", {kFloor, kPicker}, kPicker, {"12@12", "11@11"}},
        {"the floor view under the picker", {kFloor, kPicker}, kFloor, {"12@12", "11@11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        downs_.clear();
        onDown_.clear();
        onDown_[c.opener] = [this] { router_.open(kShop); };
        for (int32_t id : c.shown) router_.setCurrent(id);
        router_.takeDown();
        EXPECT_EQ(router_.current(), kShop);
        EXPECT_EQ(downs_, c.downs);
        onDown_.clear();
        // Shows that the shop is properly open, since leaving it runs its take-down, and leaves
        // none current for the next row.
        router_.takeDown();
        EXPECT_EQ(downs_.back(), "80@80");
    }
}

}  // namespace
