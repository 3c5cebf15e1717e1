#pragma once
// The ranking overlay: where the company stands among all players' companies. It lies over the
// current window under the top bar: a header with the player's own place, company-size icon,
// company name and share price, three tabs of fifty companies as the server ranks them (the
// leading ones, those of the player's level band, the most held) and their rows. It loads a
// list only when a tab is chosen; every answer or failure of a list ends its loading state.
#include <string>
#include <vector>

#include "game/net/ServerAnswer.hpp"
#include "game/utils/Ink.hpp"
#include "game/view/ranking/RankingListItem.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/TabBar.hpp"

namespace game {

class RankingList : public platform::display::Sprite {
public:
    static constexpr int TOP_TAB = 0, LEVEL_TAB = 1, POPULAR_TAB = 2;
    static constexpr uint32_t PRICE_COLOR = Ink::GREEN;

    explicit RankingList(double height);

    void drawTopUI();
    void showTopRanking();
    void showLevelRanking();
    void showFavorStockRanking();

    // A tab's request is out: the window does not close meanwhile.
    bool isLoadingData() const { return isLoadingData_; }
    // Empties the rows; the window then takes the list off and drops it. Answers that arrive
    // later change nothing.
    void terminate();

    // The rows of a list answer in the server's order; `priceField` fills the price line.
    static std::vector<RankingListItem> itemsOf(const ServerAnswer& answer, const char* priceField);

    const platform::display::TextField& rankText() const { return *rankText_; }
    const platform::display::Image& rankIcon() const { return *rankIcon_; }
    platform::ui::TabBar& tabBar() const { return *tabBar_; }
    // None once terminated.
    platform::ui::List* list() const { return list_.get(); }

    const char* kind() const override { return "RankingList"; }

private:
    void loadMyRanking();
    // Sends a list request through `send`, which takes the answer and the failure handlers.
    template <class Send>
    void loadList(const char* priceField, Send send);
    void onListAnswer(const ServerAnswer& answer, const char* priceField);
    void drawList(std::vector<RankingListItem> items);

    double height_;
    bool isLoadingData_ = false;
    bool terminated_ = false;
    platform::core::Ref<platform::display::TextField> rankText_, nameText_, priceText_;
    platform::core::Ref<platform::display::Image> rankIcon_;
    platform::core::Ref<platform::ui::TabBar> tabBar_;
    platform::core::Ref<platform::ui::List> list_;
};

}  // namespace game
