// The quest book on the main object: the progress load, and where the checks' lobby marks go.
#include "game/Main.hpp"
#include "game/Root.hpp"

namespace game {

using platform::core::Weak;

screens::QuestChecks::Wiring Main::questChecksWiring() {
    return {[this](const std::string& type) { checkOtherQuest(type); },
            [this](QuestBook::Mark mark) {
                if (!homeTower) return;
                if (homeTower->newBadge)
                    homeTower->newBadge->setVisible(mark == QuestBook::Mark::New);
                if (homeTower->completeBadge)
                    homeTower->completeBadge->setVisible(mark == QuestBook::Mark::Complete);
            }};
}

void Main::loadQuestInfo() {
    if (!Session::userData || !Root::netManager) return;
    Weak<Main> self(this);
    Root::netManager->loadQuestProcess(*Session::userData, [self](const ServerAnswer& answer) {
        Main* m = self.get();
        if (m && m->questBook.takeProgress(answer)) m->questChecks.checkAllQuestForBadge();
    });
}

}  // namespace game
