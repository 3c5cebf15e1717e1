#pragma once
// The ranking overlay: where the company stands among all players' companies. It lies over the
// current window under the top bar. Its header, tabs and ranked rows come with the rankings;
// until then it is an empty panel of its height that the ranking window can open and close.
#include "platform/display/Sprite.hpp"

namespace game {

class RankingList : public platform::display::Sprite {
public:
    explicit RankingList(double height);

    // A tab's request is out: the window does not close meanwhile.
    bool isLoadingData() const { return loading_; }
    // Empties the rows; the window then takes the list off and drops it.
    void terminate();

    const char* kind() const override { return "RankingList"; }

private:
    bool loading_ = false;
};

}  // namespace game
