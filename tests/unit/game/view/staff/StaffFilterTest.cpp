/*
 * Tests two halves of the staff window's filtering: StaffFilter::shownSlots, which turns records,
 * a slot count and four filter indexes into the slots to show, and StaffSpinnerBar, where those
 * indexes are chosen. The indexes keep one order in both, floor, personality, job and rank, and 0
 * sets no limit. The bar's CHANGE event carries them as a vector in that order, so the entries of
 * its lists and the values the filter expects have to move together. The bar tests first load the
 * Korean language pack into Root::SYS_TXT.
 */
#include <gtest/gtest.h>

#include "game/Root.hpp"
#include "game/view/staff/StaffFilter.hpp"
#include "game/view/staff/StaffSpinnerBar.hpp"

namespace {

using game::StaffData;
using game::StaffFilter;

StaffData member(const char* id, const char* floor, const char* job, const char* rank) {
    StaffData s;
    s.staffId = id;
    s.staffFloor = floor;
    s.staffClass = job;
    s.staffRank = rank;
    return s;
}

// Slots 2 and 5 hold no one: one has an empty id, the other the id "0". Slot 5 otherwise equals
// slot 4, so the floor 3, media and rank 5 cases would list it if the id were ignored.
TEST(StaffFilter, EachFilterAndItsValues) {
    // Slot 0 the CEO; personality indexes by slot below.
    const std::vector<StaffData> records = {
        member("1001", "1", "coding", "6"),
        member("1002", "", "design", "0"),
        member("", "", "", ""),
        member("2002", "0", "creative", "2"),
        member("3002", "3", "media", "5"),
        member("0", "3", "media", "5"),
        member("2003", "12", "coding", "1"),
        member("1003", "3", "design", ""),
    };
    // One value per slot. A filter index n matches personality n - 1: "friendly" is index 2 and
    // finds slot 1, whose value is 1.
    const std::vector<int32_t> personality = {0, 1, 0, 4, 3, 3, 2, 0};
    struct Case {
        const char* what;
        // Floor index 1 takes both "" and "0" as not seated; from 2 up it is the floor plus one,
        // so 13 finds floor 12. Rank is shifted too: 6 finds rank 5.
        StaffFilter filter;
        std::vector<int32_t> shown;
    };
    for (const Case& c : {
             Case{"no filter", {}, {0, 1, 3, 4, 6, 7}},
             Case{"not seated", {1, 0, 0, 0}, {1, 3}},
             Case{"floor 1", {2, 0, 0, 0}, {0}},
             Case{"floor 3", {4, 0, 0, 0}, {4, 7}},
             Case{"floor 12", {13, 0, 0, 0}, {6}},
             Case{"sincere, and anything unknown", {0, 1, 0, 0}, {0, 7}},
             Case{"friendly", {0, 2, 0, 0}, {1}},
             Case{"creative", {0, 5, 0, 0}, {3}},
             Case{"design", {0, 0, 1, 0}, {1, 7}},
             Case{"coding", {0, 0, 2, 0}, {0, 6}},
             Case{"planning is the creative job", {0, 0, 3, 0}, {3}},
             Case{"media", {0, 0, 4, 0}, {4}},
             Case{"the lowest rank, an empty one included", {0, 0, 0, 1}, {1, 7}},
             Case{"rank 5", {0, 0, 0, 6}, {4}},
             Case{"all four at once", {4, 4, 4, 6}, {4}},
             Case{"no one passes", {2, 0, 1, 0}, {}},
         }) {
        EXPECT_EQ(StaffFilter::shownSlots(
                      records, 8, c.filter,
                      [&](const StaffData& s) {
                          // The slot is worked out from the record's address, so shownSlots must
                          // pass the element of `records` itself; a copy would give a meaningless
                          // index.
                          return personality[static_cast<size_t>(&s - records.data())];
                      }),
                  c.shown)
            << c.what;
    }
    // With a count of 4 the scan ends at slot 3, and slot 2 still drops out for its empty id.
    EXPECT_EQ(StaffFilter::shownSlots(records, 4, {}, [](const StaffData&) { return 0; }),
              (std::vector<int32_t>{0, 1, 3}))
        << "only the client's slots";
}

class SpinnerBar : public ::testing::Test {
protected:
    void SetUp() override { game::Root::SYS_TXT = game::LanguagePack::of("ko"); }
    void TearDown() override { game::Root::SYS_TXT = {}; }
    static const std::string& word(const char* key) { return game::Root::SYS_TXT[key]; }
};

TEST_F(SpinnerBar, TheFloorListHoldsAllNotSeatedAndEachFloor) {
    for (int32_t floors : {3, 40}) {
        const auto bar = platform::core::makeRef<game::StaffSpinnerBar>(floors);
        const auto& entries = bar->entries[game::StaffSpinnerBar::TYPE_FLOOR];
        // The two extra entries are "all" and "not seated", so floor n stands at index n + 1:
        // three floors give five entries, the last at index 4.
        ASSERT_EQ(entries.size(), static_cast<size_t>(floors) + 2);
        EXPECT_EQ(entries[0], word("STAFF_SPINNER_MENU_ALL"));
        EXPECT_EQ(entries[1], word("STAFF_NOT_PLACED"));
        EXPECT_EQ(entries[2], "1" + word("FLOOR"));
        EXPECT_EQ(entries.back(), std::to_string(floors) + word("FLOOR"));
        EXPECT_EQ(bar->lists[0]->numItems(), floors + 2);
    }
    const auto bar = platform::core::makeRef<game::StaffSpinnerBar>(3);
    // Seven entries are "all" plus ranks 0 to 5, which puts rank 5 at index 6.
    EXPECT_EQ(bar->entries[game::StaffSpinnerBar::TYPE_RANK].size(), 7u);
    EXPECT_EQ(bar->entries[game::StaffSpinnerBar::TYPE_RANK][6], word("STAFF_RANK_5"));
    EXPECT_EQ(bar->entries[game::StaffSpinnerBar::TYPE_CLASS][3], word("STAFF_CLASS_PLANNER"));
    for (const auto& button : bar->buttons)
        EXPECT_EQ(button->text(), word("STAFF_SPINNER_MENU_ALL"));
}

TEST_F(SpinnerBar, AChoiceReportsAllFourIndexes) {
    const auto bar = platform::core::makeRef<game::StaffSpinnerBar>(3);
    std::vector<std::vector<int32_t>> heard;
    bar->addEventListener(platform::display::Event::CHANGE, [&](platform::display::Event& e) {
        heard.push_back(e.dataOr(std::vector<int32_t>{}));
    });
    bar->setSelectedIndexes(4, 0, 3, 0);
    EXPECT_EQ(bar->buttons[0]->text(), "3" + word("FLOOR"));
    EXPECT_EQ(bar->buttons[1]->text(), word("STAFF_SPINNER_MENU_ALL"));
    EXPECT_EQ(bar->buttons[2]->text(), word("STAFF_CLASS_PLANNER"));
    EXPECT_EQ(bar->buttons[3]->text(), word("STAFF_SPINNER_MENU_ALL"));
    // Setting four indexes may report more than once, so just the last report is checked; this
    // assertion guards the back() below.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), (std::vector<int32_t>{4, 0, 3, 0}));

    heard.clear();
    // A choice in one list sends exactly one report, and it repeats the three untouched indexes
    // beside the new one.
    bar->lists[game::StaffSpinnerBar::TYPE_RANK]->setSelectedIndex(2);
    EXPECT_EQ(heard, (std::vector<std::vector<int32_t>>{{4, 0, 3, 2}}));
    EXPECT_EQ(bar->buttons[3]->text(), word("STAFF_RANK_1"));
}

TEST_F(SpinnerBar, EachButtonOpensAndClosesItsOwnList) {
    const auto bar = platform::core::makeRef<game::StaffSpinnerBar>(3);
    auto tap = [&](size_t k) {
        platform::display::Event e(platform::display::Event::TRIGGERED, true);
        bar->buttons[k]->dispatchEvent(e);
    };
    auto opened = [&] {
        std::string open;
        // A list opens and closes through its parent's visibility, so that is what is read, one
        // digit per list in button order.
        for (const auto& list : bar->lists) open += list->parent()->visible() ? "1" : "0";
        return open;
    };
    EXPECT_EQ(opened(), "0000");
    tap(1);
    tap(3);
    EXPECT_EQ(opened(), "0101");
    // Opening list 3 left list 1 open, and closing list 1 leaves list 3 alone: the lists do not
    // shut each other.
    tap(1);
    EXPECT_EQ(opened(), "0001");
}

}  // namespace
