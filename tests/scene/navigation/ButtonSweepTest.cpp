// Every button a player can reach on every screen leaves the game playable: after its tap, and
// the back key while a dialog is up, the bar's home button still takes a tap, and going through
// the same button again leaves no more live objects than the first time did.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/Button.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Sprite;

// The bar's tabs lead to screens of their own, which the table opens one by one.
const std::set<std::string> kTabs = {"homeBtn", "staffBtn", "bankBtn", "stockBtn", "gridBtn"};

struct Screen {
    const char* name;
    std::vector<const char*> taps;  // from home; "tower bottom" scrolls the tower to its foot
};

class ButtonSweepScene : public GameScene {
protected:
    // A returning player with money, two more staff (one seated at desk 2 of floor 1, one not)
    // and an idle first floor.
    void player(int32_t floors = 1) {
        ASSERT_TRUE(returningPlayer("ko", [floors](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = 500000, cube = 30 WHERE idx = ?1")
                .bind(1, account)
                .run();
            for (int32_t f = 2; f <= floors; ++f)
                db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                    .bind(1, account)
                    .bind(2, f)
                    .run();
            for (const auto& [slot, id, room] : {std::tuple{1, 1002, 0}, std::tuple{3, 2002, 2}})
                db.prepare("INSERT INTO staff VALUES (?1, ?2, ?3, 1200, ?4, ?5, 0, 40)")
                    .bind(1, account)
                    .bind(2, slot)
                    .bind(3, id)
                    .bind(4, room == 0 ? 0 : 1)
                    .bind(5, room)
                    .run();
        }));
        settle();
    }
    bool open(const std::vector<const char*>& taps) {
        for (const std::string name : taps) {
            if (name == "tower bottom") {
                auto& tower = *main()->home->homeTower;
                tower.setVerticalScrollPosition(tower.maxVerticalScrollPosition());
                harness().frame();
            } else if (!harness().tap(name)) {
                return false;
            }
            settle();
        }
        return true;
    }
    // Each button of each screen, twice: the game stays playable and keeps no more objects.
    void sweep(const std::vector<Screen>& screens) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(screen.name);
            ASSERT_TRUE(open(screen.taps));
            std::vector<std::string> buttons = reachableButtons();
            std::erase_if(buttons, [](const std::string& name) { return kTabs.count(name) > 0; });
            ASSERT_TRUE(backHome());
            for (const std::string& button : buttons) {
                SCOPED_TRACE(button);
                long live = 0;
                for (int pass = 0; pass < 2; ++pass) {
                    ASSERT_TRUE(open(screen.taps));
                    // A button the first pass used up (a hire, a start) is not there again.
                    if (!harness().find(button)) {
                        ASSERT_TRUE(backHome());
                        break;
                    }
                    harness().tap(button);
                    settle();
                    ASSERT_TRUE(backHome()) << "the game is stuck after " << button;
                    if (pass == 0)
                        live = platform::core::RefCounted::liveCount();
                    else
                        EXPECT_LE(platform::core::RefCounted::liveCount(), live);
                }
            }
        }
    }
    void settle() {
        runUntil([this] { return !busy(); }, 300);
        harness().frame();
    }
    // Names of the buttons a finger reaches on the stage now, but the tabs.
    std::vector<std::string> reachableButtons() {
        std::vector<std::string> names;
        std::set<std::string> seen;
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
            if (!o.visible() || !o.touchable()) return;
            if (dynamic_cast<Button*>(&o) && !o.name().empty() && !seen.count(o.name())) {
                const auto b = o.bounds(&harness().stage());
                const DisplayObject* under =
                    harness().stage().hitTest({b.x + b.width / 2, b.y + b.height / 2});
                if (under && (under == &o || o.isAncestorOf(*under))) {
                    seen.insert(o.name());
                    names.push_back(o.name());
                }
            }
            if (auto* sprite = dynamic_cast<Sprite*>(&o))
                for (const auto& child : sprite->children()) walk(*child);
        };
        walk(harness().stage());
        return names;
    }
    bool reachable(const std::string& name) {
        for (const std::string& n : reachableButtons())
            if (n == name) return true;
        return false;
    }
    // Back to home by the bar, as a player would get there: the back key while a dialog is up,
    // then a close button of what still covers the bar.
    bool backHome() {
        for (int i = 0; i < 4 && game::ModalStack::isWindowOpen(); ++i) {
            harness().pressBack();
            settle();
        }
        for (int i = 0; i < 3 && !reachable("homeBtn"); ++i) {
            for (const std::string& name : reachableButtons())
                if (name.find("close") != std::string::npos ||
                    name.find("Close") != std::string::npos) {
                    harness().tap(name);
                    settle();
                    break;
                }
        }
        if (!harness().tap("homeBtn")) return false;
        settle();
        return main()->windowRouter.current() == game::screens::HOME_WINDOW;
    }
};

TEST_F(ButtonSweepScene, EveryReachableButtonOfEveryScreenLeavesTheGamePlayable) {
    player();
    sweep({
        {"home", {}},
        {"floor view", {"floorBtn1"}},
        {"seat picker", {"floorBtn1", "officeDesk3"}},
        {"staff card on a desk", {"floorBtn1", "officeDesk2"}},
        {"lobby", {"lobbySignBtn"}},
        {"staff window", {"staffBtn"}},
        {"staff card", {"staffBtn", "staffBox1"}},
        {"more-menu", {"gridBtn"}},
        {"bank", {"bankBtn"}},
        {"share market", {"stockBtn"}},
    });
}

TEST_F(ButtonSweepScene, TheParkingFloorAndTheGarageToo) {
    player(10);
    sweep({
        {"parking floor", {"tower bottom"}},
        {"garage", {"tower bottom", "parkingLotBtn"}},
    });
}

}  // namespace
}  // namespace scene
