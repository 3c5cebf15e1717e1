#pragma once
// Stands in for the advertising and analytics kit with its offer wall. The wall offers one
// test reward; a reward earned there waits until the game asks for pending rewards, is then
// reported as "onGetRewardInfo" with its JSON, and is dropped once the game acknowledges it
// ("onDidGiveRewardItemResult"). As a real provider's servers do, the stand-in tells the game's
// server of each reward its wall gives, through the back end the program connects.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ext/Extension.hpp"
#include "platform/runtime/Clock.hpp"

namespace platform::ext {

class AdAnalytics : public Extension {
public:
    // Events; their data is an ExtensionStatus.
    static constexpr const char* CLIENT_REWARD = "clientReward";
    static constexpr const char* OFFER_WALL = "offerWall";
    static constexpr const char* GET_REWARD_INFO = "onGetRewardInfo";
    static constexpr const char* GIVE_REWARD_RESULT = "onDidGiveRewardItemResult";
    static constexpr const char* OFFER_WALL_CLOSED = "onClosedOfferWallPage";
    // Cubes of the wall's one test reward.
    static constexpr int TEST_REWARD_QUANTITY = 5;

    // The provider's report of a reward its wall gave: the user id the game set, the reward's
    // key and its quantity.
    using ProviderBackEnd =
        std::function<void(const std::string& userId, const std::string& rewardKey, int quantity)>;

    // What the wall writes, in the app's language, and in which font family (none: the
    // device's own); the test reward reads `offerBefore`, its cubes, `offerAfter`.
    struct OfferWallWords {
        std::string title = "Offers";
        std::string offerBefore = "Test offer: ";
        std::string offerAfter = " cubes";
        std::string close = "Close";
        std::string fontName;
    };

    AdAnalytics(display::Stage& stage, const runtime::Clock& clock);

    // Where every kit of the process reports its rewards; none: nobody hears of them.
    static void setProviderBackEnd(ProviderBackEnd backEnd);

    void startSession();
    void endSession();
    bool inSession() const { return inSession_; }
    void setGender(const std::string& gender);
    void setUserId(const std::string& userId);
    void setOfferWallTheme(uint32_t argb);
    void setOfferWallWords(OfferWallWords words) { words_ = std::move(words); }
    void openOfferWall();
    bool isOfferWallOpen() const { return overlayShown(); }
    void requestPendingRewards();
    void giveRewardItem(const std::string& cv, const std::string& rewardKey);

    // The player's taps on the wall.
    void earnTestReward();
    void closeOfferWall();
    size_t pendingRewards() const { return pending_.size(); }

private:
    struct Reward {
        std::string cv;
        std::string key;
        int quantity;
    };

    const runtime::Clock& clock_;
    bool inSession_ = false;
    std::string userId_;
    uint32_t theme_ = 0xFF2F6A9A;
    OfferWallWords words_;
    int earned_ = 0;
    std::vector<Reward> pending_;
};

}  // namespace platform::ext
