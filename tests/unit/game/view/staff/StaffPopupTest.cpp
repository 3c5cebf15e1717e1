// The staff card shows the record and the table row as they stand and offers the actions of its
// mode; it reports presses and acts on nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/view/staff/StaffPictures.hpp"
#include "game/view/staff/StaffPopup.hpp"
#include "tests/unit/game/view/staff/StaffTables.hpp"

namespace {

using game::StaffData;
using game::StaffPopup;
using platform::core::makeRef;

// The card reads its staff table, words and player record from statics, so the fixture fills them
// before a card is built and resets them after each test.
class StaffCard : public ::testing::Test {
protected:
    void SetUp() override {
        // Root keeps a bare pointer to a member of this fixture. TearDown sets it back to null
        // before the fixture is destroyed, so no later test can follow it.
        game::Root::xmlData = &tables_;
        game::Root::SYS_TXT = game::LanguagePack::of("ko");
        game::CacheSaveData::gamerData = makeRef<game::PlayerState>();
        // Differs on purpose from the name the table gives id 1001, so the title shows which of
        // the two sources was used.
        game::CacheSaveData::gamerData->ceoName = "Boss Kim";
    }
    void TearDown() override {
        game::Root::xmlData = nullptr;
        game::Root::SYS_TXT = {};
        game::CacheSaveData::init();
    }
    // The defaults describe an unseated beginner without stress: no experience, rank 0, an empty
    // floor. Each test passes just the fields it is about.
    static StaffData member(const char* id, const char* exp = "0", const char* rank = "0",
                            const char* floor = "", const char* stress = "0") {
        StaffData s;
        s.order = 3;
        s.staffId = id;
        s.staffExp = exp;
        s.staffRank = rank;
        s.staffFloor = floor;
        s.staffRoom = "";
        s.staffStress = stress;
        return s;
    }
    static const std::string& word(const char* key) { return game::Root::SYS_TXT[key]; }
    // The names of the action elements that show, in the card's order.
    static std::string actions(const StaffPopup& card) {
        std::string shown;
        // Both checks matter: an element may be absent (null) or present but hidden, as one of a
        // live button and its Default twin is. The list's order fixes the order of names in the
        // expected strings.
        for (const auto* piece : std::initializer_list<const platform::display::DisplayObject*>{
                 card.educationBtn.get(), card.educationDefaultBtn.get(), card.vacationBtn.get(),
                 card.vacationDefaultBtn.get(), card.promotionBtn.get(),
                 card.promotionDefaultBtn.get(), card.fireBtn.get(), card.fireDefaultBtn.get(),
                 card.placementBtn.get(), card.clearBtn.get(), card.closeBtnOnAlert.get()})
            if (piece && piece->visible()) shown += (shown.empty() ? "" : " ") + piece->name();
        return shown;
    }

    // Supplies known abilities, rarity and names, so the figures expected below can be worked out
    // by hand from its rows.
    staff_test::StaffTables tables_;
};

TEST_F(StaffCard, ShowsWhoHeIsAndWhereHeSits) {
    StaffData staff = member("2002", "900", "3", "7", "45");
    const auto card = makeRef<StaffPopup>(StaffPopup::MODE_STAFF_LIST, staff, 4, false);
    EXPECT_EQ(card->titleText->text(), "Cho");
    EXPECT_EQ(card->levelTextOnPopup->text(), "LV 2");
    // A level takes 600 experience. 900 is level 2 with 300 of the next 600 gained, hence half the
    // gauge.
    EXPECT_DOUBLE_EQ(card->staffYellowGage->width(), StaffPopup::GAUGE_WIDTH / 2);
    EXPECT_EQ(card->staffSalary->text(), word("STAFF_SALARY") + ": 10");
    EXPECT_EQ(card->personalityText->text(), word("STAFF_PERSONALITY") + ": 예민한");
    EXPECT_EQ(card->floorText->text(), "7F");
    EXPECT_EQ(card->rankText->text(), word("STAFF_RANK") + ": " + word("STAFF_RANK_3"));
    EXPECT_EQ(card->stressText->text(), word("STRESS_YELLOW"));
    EXPECT_TRUE(card->stressFaceOnPopup2->visible());
    EXPECT_EQ(card->storyText->text(), "Cho has a story.");
    // The table gives 2002 a rarity of 2, which lights the second star, index 1, and no other.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(card->starImg[k]->visible(), k == 1) << k;
    EXPECT_DOUBLE_EQ(card->x(), (640 - StaffPopup::PANEL_WIDTH) / 2);
}

// The stress cases sit on both sides of each border: 30 is green, 31 and 70 are yellow, 71 is red.
// An empty floor and "0" both read as not placed, and an empty rank reads as rank 0.
TEST_F(StaffCard, FloorRankAndStressWords) {
    struct Case {
        const char* floor;
        const char* rank;
        const char* stress;
        std::string floorText, rankWord, stressWord;
    };
    for (const Case& c : {
             Case{"", "", "30", word("STAFF_NOT_PLACED"), word("STAFF_RANK_0"),
                  word("STRESS_GREEN")},
             Case{"0", "5", "31", word("STAFF_NOT_PLACED"), word("STAFF_RANK_5"),
                  word("STRESS_YELLOW")},
             Case{"12", "1", "70", "12F", word("STAFF_RANK_1"), word("STRESS_YELLOW")},
             Case{"3", "2", "71", "3F", word("STAFF_RANK_2"), word("STRESS_RED")},
         }) {
        StaffData staff = member("1002", "0", c.rank, c.floor, c.stress);
        const auto card = makeRef<StaffPopup>(StaffPopup::MODE_STAFF_LIST, staff, 5, false);
        EXPECT_EQ(card->floorText->text(), c.floorText) << c.floor;
        EXPECT_EQ(card->rankText->text(), word("STAFF_RANK") + ": " + c.rankWord) << c.rank;
        EXPECT_EQ(card->stressText->text(), c.stressWord) << c.stress;
        // The words are fixed by the table above, while the face is compared with stressBand(),
        // the shared rule; together they tie word, face and band to the same borders.
        const int band = game::StaffPictures::stressBand(std::stoi(c.stress));
        EXPECT_EQ(card->stressFaceOnPopup1->visible(), band == 0) << c.stress;
        EXPECT_EQ(card->stressFaceOnPopup2->visible(), band == 1) << c.stress;
        EXPECT_EQ(card->stressFaceOnPopup3->visible(), band == 2) << c.stress;
    }
}

// At 600 experience a level, 150 fills a quarter of level 1, 5400 is 9 x 600 and so the start of
// level 10, and 29400 starts level 50. Level 50 is the cap: 99999 stays there with an empty gauge.
// Salary is 5 times the level.
TEST_F(StaffCard, LevelGaugeAndSalary) {
    struct Case {
        const char* exp;
        const char* level;
        double gauge;
        const char* salary;
    };
    for (const Case& c : {
             Case{"0", "LV 1", 0, "5"},
             Case{"150", "LV 1", StaffPopup::GAUGE_WIDTH / 4, "5"},
             Case{"5400", "LV 10", 0, "50"},
             Case{"29400", "LV 50", 0, "250"},
             Case{"99999", "LV 50", 0, "250"},
         }) {
        StaffData staff = member("1002", c.exp);
        const auto card = makeRef<StaffPopup>(StaffPopup::MODE_STAFF_LIST, staff, 1, false);
        EXPECT_EQ(card->levelTextOnPopup->text(), c.level) << c.exp;
        // An empty gauge may be hidden rather than drawn with no width, so a hidden one counts as
        // 0.
        EXPECT_NEAR(card->staffYellowGage->visible() ? card->staffYellowGage->width() : 0, c.gauge,
                    0.01)
            << c.exp;
        EXPECT_EQ(card->staffSalary->text(), word("STAFF_SALARY") + ": " + c.salary) << c.exp;
    }
}

// The table's base is coding 20, creative 30, media 40 and design 10. The own job gains one point
// per level after the first, so design is 10 + 49 = 59 at level 50. The other abilities grow about
// half as fast: nothing at level 3, 1 at level 4 and 24 at level 50.
TEST_F(StaffCard, AbilitiesGrowWithTheLevelMostInTheOwnJob) {
    // Set for all the cases, yet it may show in the CEO's row alone: 20 + 1 + 7 = 28, against 21
    // for the coder of the same level.
    game::CacheSaveData::vehicle_bonus_coding = 7;
    struct Case {
        const char* what;
        const char* id;
        int32_t level;
        const char* rank;
        StaffPopup::Abilities shown;  // coding, creative, media, design
    };
    for (const Case& c : {
             Case{"designer at 1", "1002", 1, "0", {20, 30, 40, 10}},
             Case{"designer at 3", "1002", 3, "0", {20, 30, 40, 12}},
             Case{"designer at 4", "1002", 4, "0", {21, 31, 41, 13}},
             Case{"designer at 50", "1002", 50, "0", {44, 54, 64, 59}},
             Case{"media at 50", "3002", 50, "0", {44, 54, 89, 34}},
             Case{"the CEO has the vehicle's coding", "1001", 2, "6", {28, 30, 40, 10}},
             Case{"a coder is no CEO", "1003", 2, "0", {21, 30, 40, 10}},
         }) {
        // Gives the experience at which the level begins: level 4 needs 3 x 600 = 1800.
        StaffData staff = member(c.id, std::to_string((c.level - 1) * 600).c_str(), c.rank);
        const auto card = makeRef<StaffPopup>(StaffPopup::MODE_STAFF_LIST, staff, 1, false);
        EXPECT_EQ(card->codingIndex->text(), std::to_string(c.shown.coding)) << c.what;
        EXPECT_EQ(card->creativeIndex->text(), std::to_string(c.shown.creative)) << c.what;
        EXPECT_EQ(card->mediaIndex->text(), std::to_string(c.shown.media)) << c.what;
        EXPECT_EQ(card->designIndex->text(), std::to_string(c.shown.design)) << c.what;
        // After an education the card recognises the CEO by his rank.
        card->updateAblityText(staff);
        // The figure must be the same after a second pass. A bonus added to the text already shown
        // would turn the CEO's 28 into 35.
        EXPECT_EQ(card->codingIndex->text(), std::to_string(c.shown.coding)) << c.what;
    }
}

// Promotion is live while the available rank is above the current one, so 2 over 1 works, but 2
// over 2 and 0 over 0 show the Default twin. Working swaps vacation and firing for their twins and
// leaves education alone. The CEO has neither form of promotion or firing. Mode 1 offers placement
// and closing alone, and mode 2 adds clearBtn to the list of mode 0.
TEST_F(StaffCard, TheActionsOfEachModeAndState) {
    struct Case {
        const char* what;
        int32_t mode;
        const char* id;
        const char* rank;
        int32_t availableRank;
        bool working;
        const char* shown;
    };
    for (const Case& c : {
             Case{"free, promotable", 0, "2002", "1", 2, false,
                  "educationBtn vacationBtn promotionBtn fireBtn closeBtnOnAlert"},
             Case{"working", 0, "2002", "1", 2, true,
                  "educationBtn vacationDefaultBtn promotionBtn fireDefaultBtn closeBtnOnAlert"},
             Case{"at his available rank", 0, "2002", "2", 2, false,
                  "educationBtn vacationBtn promotionDefaultBtn fireBtn closeBtnOnAlert"},
             Case{"no rank available", 0, "2002", "0", 0, false,
                  "educationBtn vacationBtn promotionDefaultBtn fireBtn closeBtnOnAlert"},
             Case{"the CEO", 0, "1001", "6", 1, false, "educationBtn vacationBtn closeBtnOnAlert"},
             Case{"the CEO at work", 2, "1001", "6", 1, true,
                  "educationBtn vacationDefaultBtn clearBtn closeBtnOnAlert"},
             Case{"seating", 1, "2002", "1", 2, false, "placementBtn closeBtnOnAlert"},
             Case{"from a floor", 2, "2002", "1", 2, false,
                  "educationBtn vacationBtn promotionBtn fireBtn clearBtn closeBtnOnAlert"},
         }) {
        StaffData staff = member(c.id, "0", c.rank);
        const auto card = makeRef<StaffPopup>(c.mode, staff, c.availableRank, c.working);
        EXPECT_EQ(actions(*card), c.shown) << c.what;
        // The close button's centre sits on the top edge, 6 inside the right one.
        EXPECT_DOUBLE_EQ(card->closeBtnOnAlert->x() + card->closeBtnOnAlert->width() / 2,
                         StaffPopup::PANEL_WIDTH - 6)
            << c.what;
    }
}

TEST_F(StaffCard, TheCeoIsTitledWithThePlayersName) {
    StaffData ceo = member("1001", "0", "6");
    EXPECT_EQ(makeRef<StaffPopup>(0, ceo, 1, false)->titleText->text(), "Boss Kim");
}

TEST_F(StaffCard, RefreshRenewsTheChangingPartsAndKeepsAStoredRankOverZero) {
    StaffData staff = member("2002", "0", "1", "", "90");
    const auto card = makeRef<StaffPopup>(StaffPopup::MODE_STAFF_LIST, staff, 2, true);
    staff.staffStress = "10";
    staff.staffExp = "1200";
    // An available rank of 0 means nothing new is known: the stored 2 stays, and promotion over
    // rank 1 remains live. 1200 experience is level 3, so the salary becomes 3 x 5 = 15. The
    // working state given at construction also persists.
    card->refresh(staff, 0);
    EXPECT_EQ(card->availableRank, 2);
    EXPECT_EQ(card->stressText->text(), word("STRESS_GREEN"));
    EXPECT_EQ(card->levelTextOnPopup->text(), "LV 3");
    EXPECT_EQ(card->staffSalary->text(), word("STAFF_SALARY") + ": 15");
    EXPECT_EQ(actions(*card),
              "educationBtn vacationDefaultBtn promotionBtn fireDefaultBtn closeBtnOnAlert");
    staff.staffRank = "2";
    // The rank has now reached the stored 2, so promotion switches to its Default twin until the
    // next call raises the limit to 3.
    card->refresh(staff);
    EXPECT_TRUE(card->promotionDefaultBtn->visible());
    card->refresh(staff, 3);
    EXPECT_EQ(card->availableRank, 3);
    EXPECT_TRUE(card->promotionBtn->visible());
}

TEST_F(StaffCard, TheCeosStarAndPortraitFollowHisEvolution) {
    StaffData ceo = member("1001", "0", "6");
    const auto card = makeRef<StaffPopup>(0, ceo, 1, false);
    // Stars count from 1 to 5. Values just outside that range leave the first star, which comes
    // from the CEO's rarity of 1, as it was.
    for (int32_t ignored : {0, 6, -1}) {
        card->changeVovorStar(ignored);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(card->starImg[k]->visible(), k == 0) << ignored;
    }
    card->changeVovorStar(3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(card->starImg[k]->visible(), k == 2);
}

// A free, promotable employee on a floor is used because that state shows all six of these buttons
// live at once.
TEST_F(StaffCard, EveryPressIsReportedByName) {
    StaffData staff = member("2002", "0", "1");
    const auto card = makeRef<StaffPopup>(StaffPopup::MODE_FLOOR, staff, 2, false);
    std::vector<std::string> heard;
    card->addEventListener(platform::display::Event::CHANGE, [&](platform::display::Event& e) {
        heard.push_back(e.dataOr(std::string()));
    });
    // Each button fires its own event, but the listener sits on the card: what is checked is the
    // card's CHANGE report, whose data is the button's name.
    for (const auto& button : {card->educationBtn, card->vacationBtn, card->promotionBtn,
                               card->fireBtn, card->clearBtn, card->closeBtnOnAlert}) {
        platform::display::Event tap(platform::display::Event::TRIGGERED, true);
        button->dispatchEvent(tap);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"educationBtn", "vacationBtn", "promotionBtn",
                                               "fireBtn", "clearBtn", "closeBtnOnAlert"}));
}

}  // namespace
