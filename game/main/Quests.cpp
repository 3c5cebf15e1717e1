// Where the quests' checks put the lobby's marks.
#include "game/Main.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"

namespace game {

// Turns a quest mark into the home tower's two badges: at most one shows, any other mark hides
// both, and without a tower nothing happens.
screens::QuestChecks::Wiring Main::questChecksWiring() {
    return {[this](QuestBook::Mark mark) {
        if (!home->homeTower) return;
        if (home->homeTower->newBadge)
            home->homeTower->newBadge->setVisible(mark == QuestBook::Mark::New);
        if (home->homeTower->completeBadge)
            home->homeTower->completeBadge->setVisible(mark == QuestBook::Mark::Complete);
    }};
}

}  // namespace game
