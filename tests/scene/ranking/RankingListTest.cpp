// The ranking overlay end to end: three players' companies on the local server, ranked by its
// records, shown on the three tabs with the caller's own place in the header.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/Root.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/view/ranking/RankingList.hpp"
#include "game/view/ranking/RankingListItemRenderer.hpp"
#include "server/Database.hpp"
#include "server/Form.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::RankingList;
using game::RankingListItemRenderer;

constexpr int64_t kStart = 1'900'000'000;

class RankingScene : public GameScene {
protected:
    RankingScene() { useServerClock(kStart); }

    // Hands the form straight to the server's handler, without going through the app's screens. A
    // failed ASSERT ends only this helper, and its caller runs on.
    void signUpElsewhere(const std::string& id, const std::string& company,
                         const std::string& language) {
        server::Form form;
        for (const auto& [name, value] : {std::pair<std::string, std::string>{"gamer_id", id},
                                          {"passwd", "secret1"},
                                          {"company_name", company},
                                          {"ceo_name", "Kim"},
                                          {"app_type", "0"},
                                          {"version", "1.5.02"},
                                          {"location", language}})
            form.set(name, value);
        ASSERT_TRUE(localServer().game().handle("signup_complete100100250", form));
    }
    // Experience decides the title icon and the level band, the stock price the order on the first
    // two tabs. An id with no account updates no row and raises no error.
    static void setCompany(server::Database& db, const std::string& id, int64_t exp,
                           int64_t price) {
        db.prepare("UPDATE accounts SET exp = ?2, stock_price = ?3 WHERE gamer_id = ?1")
            .bind(1, id)
            .bind(2, exp)
            .bind(3, price)
            .run();
    }
    // Gives `holder` a stake of `amount` shares in `of`. The SELECT pairs the two accounts, so an
    // unknown id on either side yields no pair and inserts nothing, without an error.
    static void hold(server::Database& db, const std::string& holder, const std::string& of,
                     int64_t amount) {
        db.prepare(
              "INSERT INTO share_holdings (account, board, public_id, bought_price, amount, "
              "bought_at) SELECT h.idx, 0, c.public_id, 1000, ?3, ?4 FROM accounts h, accounts c "
              "WHERE h.gamer_id = ?1 AND c.gamer_id = ?2")
            .bind(1, holder)
            .bind(2, of)
            .bind(3, amount)
            .bind(4, kStart)
            .run();
    }
    // Three players have signed up and traded each other's shares; the player comes back.
    void threePlayersTraded(const std::string& language) {
        // The rivals must exist before the callback runs, since its statements find accounts by
        // id.
        signUpElsewhere("rival1", "Rivalworks", language);
        signUpElsewhere("rival2", "SummitLabs", language);
        ASSERT_TRUE(returningPlayer(language, [](server::Database& db, int64_t) {
            setCompany(db, "returner1", 12000, 5000);
            setCompany(db, "rival1", 3863000, 90000);
            setCompany(db, "rival2", 30000, 1200);
            hold(db, "returner1", "rival1", 1500);
            hold(db, "rival2", "rival1", 700);
            hold(db, "rival1", "rival2", 12000);
        }));
    }
    // The reference is for use while the overlay is up: after a close, market->rankingWindow is
    // null and the list must not be touched.
    RankingList& open() {
        EXPECT_TRUE(harness().tap("rankingBtn"));
        return main()->market->rankingWindow->list();
    }
    // Waits out a load whether it succeeds or fails. A failed one ends the loading state too, so
    // the caller has to check the rows or the alert to tell them apart.
    bool loaded(RankingList& list) {
        return runUntil([&] { return !list.isLoadingData() && !busy(); }, 3000);
    }
    // One row as the player sees it, its pictures compared by texture name. On the popular tab
    // `price` holds a share count. The stream operator makes a failed comparison print readable
    // rows.
    struct Row {
        std::string name, price, icon, place;
        bool operator==(const Row&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Row& r) {
            return out << r.place << " " << r.icon << " " << r.name << " " << r.price;
        }
    };
    // A frame is drawn first so the renderers can catch up with the data. An index whose renderer
    // is missing or of another type is skipped, so the result can be shorter than numItems().
    std::vector<Row> rows(RankingList& list) {
        std::vector<Row> out;
        harness().frame();
        for (int i = 0; i < list.list()->numItems(); ++i)
            if (auto* row = dynamic_cast<RankingListItemRenderer*>(list.list()->itemRendererAt(i)))
                out.push_back({row->nameText().text(), row->priceText().text(),
                               row->iconPicture().texture()->name(),
                               row->placePicture().texture()->name()});
        return out;
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        harness().frame();
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }

    // Walks the three tabs in one session. Each tap is followed by loaded(), because the previous
    // tab's rows may still be up until the new answer arrives.
    void tabsListTheServersOrder(const std::string& language) {
        threePlayersTraded(language);
        RankingList& list = open();
        ASSERT_TRUE(loaded(list));
        ASSERT_TRUE(runUntil([&] { return list.rankIcon().visible(); }));
        // Second by stock price: 90,000, then the player's 5,000, then 1,200.
        EXPECT_EQ(list.rankText().text(), game::Root::SYS_TXT["RANKLIST_TITLE_MY"] + "2");
        EXPECT_EQ(list.rankIcon().texture()->name(), "titleIcon2");
        EXPECT_EQ(list.tabBar().selectedIndex(), RankingList::TOP_TAB);
        EXPECT_EQ(rows(list), (std::vector<Row>{{"Rivalworks", "90,000", "titleIcon12", "level1"},
                                                {"Brookworks", "5,000", "titleIcon2", "level2"},
                                                {"SummitLabs", "1,200", "titleIcon2", "level3"}}));
        screenshot("ranking_top_" + language + ".png");

        // Rivalworks, with 3,863,000 experience, falls outside the band, so the places start from
        // 1 again without it.
        ASSERT_TRUE(harness().tap("Rank 50"));
        ASSERT_TRUE(loaded(list));
        EXPECT_EQ(rows(list), (std::vector<Row>{{"Brookworks", "5,000", "titleIcon2", "level1"},
                                                {"SummitLabs", "1,200", "titleIcon2", "level2"}}))
            << "the player's band is levels 5 to 9";
        screenshot("ranking_level_" + language + ".png");

        // The order here is by shares in other players' hands: 12,000 of SummitLabs against 1,500
        // + 700 = 2,200 of Rivalworks. Brookworks has no holder and gets no row.
        ASSERT_TRUE(harness().tap(list.tabBar().labelAt(RankingList::POPULAR_TAB)));
        ASSERT_TRUE(loaded(list));
        EXPECT_EQ(rows(list), (std::vector<Row>{{"SummitLabs", "12,000", "titleIcon2", "level1"},
                                                {"Rivalworks", "2,200", "titleIcon12", "level2"}}));
        screenshot("ranking_popular_" + language + ".png");
    }
};

TEST_F(RankingScene, TheTabsListThePlayersInTheServersOrderUnderTheCallersPlace) {
    tabsListTheServersOrder("ko");
}

TEST_F(RankingScene, TheTabsListThePlayersInTheJapaneseEdition) {
    tabsListTheServersOrder("ja");
}

TEST_F(RankingScene, ATabThatFailsToLoadStillLetsTheOverlayClose) {
    threePlayersTraded("ko");
    RankingList& list = open();
    ASSERT_TRUE(loaded(list));

    // The checks up to the next loaded() need this load still in flight, so nothing may wait
    // between the tap and them.
    ASSERT_TRUE(harness().tap("Rank 50"));
    ASSERT_TRUE(list.isLoadingData());
    // The wait blocks the touch; the close itself refuses as well.
    EXPECT_FALSE(harness().tap("rankingCloseBtn"));
    // Sending the event straight to the button gets past the touch block and exercises the
    // window's own refusal.
    harness().find("rankingCloseBtn")->dispatchEventWith(platform::display::Event::TRIGGERED);
    EXPECT_NE(main()->market->rankingWindow, nullptr) << "no close while a tab loads";
    ASSERT_TRUE(loaded(list));

    server_.reset();  // the game server is gone
    ASSERT_TRUE(harness().tap("Top 50"));
    ASSERT_TRUE(loaded(list)) << "the failure ends the loading state";
    // The level tab answered with two rows and the top tab with three, so a count of 2 shows the
    // failed load neither cleared nor replaced them.
    EXPECT_EQ(rows(list).size(), 2u) << "the rows of the last answer stay";
    // The player is told, over the overlay.
    ASSERT_NE(main()->dialogs.alertText, nullptr);
    EXPECT_EQ(main()->dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    ASSERT_TRUE(harness().tap("rankingCloseBtn"));
    EXPECT_EQ(main()->market->rankingWindow, nullptr);
    EXPECT_EQ(harness().find("ranklist"), nullptr);
    EXPECT_TRUE(main()->home->homeTower->visible());
    EXPECT_FALSE(busy());
}

}  // namespace
}  // namespace scene
