// The stores' wiring: the window a cube store hides, the play area the item store and the
// rename are centred in, and the game's rewarded video.
#include "game/screens/Stores.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/stock/StockList.hpp"
#include "game/view/store/ItemStorePopup.hpp"

namespace game {

// Builds the stores with callbacks instead of copied values, so the current window, the layout and
// the balances' surroundings are looked up when a store asks. The callbacks hold a bare pointer to
// the game and are valid only while it lives.
template <>
platform::core::Ref<screens::Stores> Main::make<screens::Stores>() {
    screens::Stores::Wiring wiring;
    wiring.stage = [this] { return stage(); };
    wiring.player = [this] { return player.get(); };
    // Worked out afresh at each call, so a changed play area is taken into account. Without a play
    // area height of its own the stage height stands in for it.
    wiring.popupLayout = [this] {
        const double stageHeight = playLayout.stageHeightNow();
        StorePopupFrame::Layout layout;
        layout.stageWidth = AppSettings::width;
        layout.stageHeight = stageHeight;
        layout.topbarHeight = playLayout.topbarHeight;
        layout.gamerScreenHeight = playLayout.gamerScreenHeight.value_or(stageHeight);
        // The panel's height depends on the room under the top bar: with a play area of 900 and a
        // top bar of 100, panelHeight is asked for 800 and its whole part is what gets centred.
        layout.panelTop = playLayout.getPosYtoCenter(static_cast<int32_t>(
            ItemStorePopup::panelHeight(layout.gamerScreenHeight - layout.topbarHeight)));
        return layout;
    };
    wiring.topbarHeight = [this] { return static_cast<double>(playLayout.topbarHeight); };
    // Touches just the content of the window that is current, so the same call with true brings
    // back what false hid, as long as the window has not changed in between. An object that does
    // not exist is passed over.
    wiring.showWindowContent = [this](bool shown) {
        auto show = [shown](const auto& object) {
            if (object) object->setVisible(shown);
        };
        if (windowRouter.current() == screens::HOME_WINDOW) show(home->homeTower);
        if (windowRouter.current() == screens::STAFF_WINDOW) show(staffOffice->staffWindow);
        // The window itself is tested here because its list is reached through it, before show can
        // check anything for null.
        if (windowRouter.current() == screens::STOCK_WINDOW && market->stockWindow)
            show(market->stockWindow->list());
    };
    wiring.isVideoReady = [this] { return rewardedAds->isRewardedVideoReady(); };
    wiring.playVideo = [this](const std::string& placement) {
        return rewardedAds->playRewardedVideo(placement);
    };
    return platform::core::makeRef<screens::Stores>(tradingEvent.chipBuyCount, dialogs, sounds,
                                                    topBar, std::move(wiring));
}

}  // namespace game
