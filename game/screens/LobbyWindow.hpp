#pragma once
// The lobby window: a card per waiting applicant, the special applicant of a top lobby last with
// his countdown, and the lobby's own upgrade. Dismissing happens here; hiring and renewing are
// asked here and carried out by the game on the question's Yes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/Dialogs.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/Tower.hpp"
#include "game/view/lobby/ApplicantCard.hpp"
#include "game/view/tutorial/TutorialSite.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game::screens {

class LobbyWindow : public platform::display::Sprite {
public:
    static constexpr int32_t TOP_LOBBY_LEVEL = 2;

    // What the window sets off outside itself.
    struct Wiring {
        std::function<void(TutorialSite)> tutorialStep;
        // The upgrade question of floor 0, and the lobby upgrade's seconds left now.
        std::function<void()> askUpgrade;
        std::function<int64_t()> upgradeRemaining;
    };

    // How the lobby's upgrade stands, as the game reckons it each second.
    struct Upgrade {
        // Below the top level: it can be started when none runs.
        bool available = false;
        bool running = false;
        int64_t total = 0;
        int64_t remain = 0;
    };

    // Between `top` and `top + height` of the stage.
    LobbyWindow(Applicants& applicants, const Tower& tower, Dialogs& dialogs, GameSounds& sounds,
                double top, double height, Wiring wiring);

    // Builds the window again from the applicants as they are now.
    void redraw();
    // The clock's second: the special applicant's countdown.
    void tick(int64_t now);
    void showUpgrade(const Upgrade& upgrade);
    // Asks whether to hire at the grade's price; `order` is the place in the waiting list, -1 for
    // the special applicant.
    void askHire(const std::string& staffId, int32_t order);

    const char* kind() const override { return "LobbyWindow"; }

private:
    void build();
    void buildUpgradeBlock(platform::display::Sprite& list, double top);
    void onTap(platform::display::Event& event);

    Applicants& applicants_;
    const Tower& tower_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    const double top_, height_;
    Wiring wiring_;
    Upgrade upgrade_;

    platform::core::Ref<platform::display::Quad> lobbyQuad_;
    platform::core::Ref<platform::ui::ScrollContainer> lobbyScrollContainer_;
    std::vector<platform::core::Ref<ApplicantCard>> cards_;
    platform::core::Ref<platform::display::TextField> ramainTimeForSpecialText_;
    platform::core::Ref<platform::display::Button> upgradeBtn_, upgradeCompleteBtn_;
    platform::core::Ref<platform::display::TextField> remainOfficeUpgradeTimeText_;
    platform::core::Ref<platform::display::DisplayObject> upgradeBackImg_,
        upgradeOfficeGageBackImg_, upgradeOfficeBlueGage_;
};

}  // namespace game::screens
