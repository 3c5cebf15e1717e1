// The staff book end to end: the load's collection lists colour the members the company has
// had, a collected member's cell opens his card from the staff table, a silhouette's opens
// nothing, and a closed card leaves the cell free to open it again.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/grid/PictureBookStaffPopup.hpp"
#include "platform/display/TextField.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;

class StaffBookScene : public GameScene {
protected:
    // A returning player whose company has had the CEO and the staff members `collected`.
    void comeBack(const std::string& language, std::initializer_list<int64_t> collected) {
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            for (const int64_t id : collected)
                db.prepare("INSERT OR IGNORE INTO staff_book (account, staff_id) VALUES (?1, ?2)")
                    .bind(1, account)
                    .bind(2, id)
                    .run();
        }));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(harness().tap("gridBtn"));
        ASSERT_TRUE(harness().tap("collectBookBtn"));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(harness().find("pictureBookList"));
    }
    bool settled() {
        return runUntil(
            [this] { return !busy() && game::Root::netManager->pendingRequestCount() == 0; });
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        harness().frame();
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
    const game::PictureBookStaffPopup* card() {
        return dynamic_cast<const game::PictureBookStaffPopup*>(
            harness().find("pictureBookStaffPopup"));
    }
    std::string cardText(const char* name) {
        const auto* field = dynamic_cast<const platform::display::TextField*>(
            card() ? harness().find(name) : nullptr);
        return field ? field->text() : "(none)";
    }
};

TEST_F(StaffBookScene, ACollectedMembersCellOpensHisCardAndASilhouettesOpensNothing) {
    comeBack("ko", {1002});
    screenshot("staff_book_ko.png");

    // 1003 was never in the company.
    ASSERT_TRUE(harness().tap("pictureBook1003"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(Main::isWindowOpen());

    ASSERT_TRUE(harness().tap("pictureBook1002"));
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(Main::isWindowOpen());
    const game::StaffTableRow row = game::StaffTableRow::of("1002");
    EXPECT_EQ(cardText("staffName"), row.name.value_or("?"));
    EXPECT_EQ(cardText("staffPersonal"), row.personality.value_or("?"));
    // Coding, creative, media, design from left to right, whatever the table's order.
    EXPECT_EQ(cardText("codingValue"), std::to_string(row.coding));
    EXPECT_EQ(cardText("creativeValue"), std::to_string(row.creative));
    EXPECT_EQ(cardText("mediaValue"), std::to_string(row.media));
    EXPECT_EQ(cardText("designValue"), std::to_string(row.design));
    EXPECT_LT(harness().find("codingValue")->x(), harness().find("creativeValue")->x());
    EXPECT_LT(harness().find("mediaValue")->x(), harness().find("designValue")->x());
    EXPECT_FALSE(harness().tap("pictureBook1003")) << "the card keeps the book from touches";
    screenshot("staff_book_card_ko.png");

    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(main()->moreMenu->gridWindow->page().pictureBookList->selectedIndex(), -1);
    ASSERT_TRUE(harness().tap("pictureBook1002")) << "the same cell opens the card again";
    EXPECT_NE(card(), nullptr);
}

TEST_F(StaffBookScene, TheCeosCardShowsThePlayersOwnCeo) {
    comeBack("ja", {});
    screenshot("staff_book_ja.png");
    ASSERT_TRUE(harness().tap("pictureBook1001"));
    ASSERT_NE(card(), nullptr) << "the founding CEO is in the book from the start";
    EXPECT_EQ(cardText("staffName"), "Dana");
    screenshot("staff_book_card_ja.png");
}

}  // namespace
}  // namespace scene
