// Where the quests' checks put the lobby's marks.
#include "game/Main.hpp"
#include "game/screens/HomeTower.hpp"

namespace game {

screens::QuestChecks::Wiring Main::questChecksWiring() {
    return {[this](QuestBook::Mark mark) {
        if (!homeTower) return;
        if (homeTower->newBadge) homeTower->newBadge->setVisible(mark == QuestBook::Mark::New);
        if (homeTower->completeBadge)
            homeTower->completeBadge->setVisible(mark == QuestBook::Mark::Complete);
    }};
}

}  // namespace game
