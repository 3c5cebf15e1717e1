/*
 * Plays an offer wall on the stage and keeps the rewards earned on it until they are acknowledged.
 * A tap on the offer adds a pending reward and reports it to the back end shared by the process;
 * requestPendingRewards then sends one event per pending reward, and giveRewardItem removes the
 * one named. The user id should be set before a reward is earned, since it is written into the
 * reward at that moment.
 */
#include "platform/ext/AdAnalytics.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/runtime/OverlayParts.hpp"

namespace platform::ext {

namespace {

// Kept inside a function so that it exists by its first use, even when that happens during static
// initialisation.
AdAnalytics::ProviderBackEnd& providerBackEnd() {
    static AdAnalytics::ProviderBackEnd backEnd;
    return backEnd;
}

}  // namespace

AdAnalytics::AdAnalytics(display::Stage& stage, const runtime::Clock& clock)
    : Extension(stage), clock_(clock) {}

void AdAnalytics::setProviderBackEnd(ProviderBackEnd backEnd) {
    providerBackEnd() = std::move(backEnd);
}

void AdAnalytics::startSession() {
    record("startSession()");
    inSession_ = true;
}

void AdAnalytics::endSession() {
    record("endSession()");
    inSession_ = false;
}

void AdAnalytics::setGender(const std::string& gender) {
    record("setGender(" + gender + ")");
}

void AdAnalytics::setUserId(const std::string& userId) {
    record("setUserId(" + userId + ")");
    userId_ = userId;
}

void AdAnalytics::setOfferWallTheme(uint32_t argb) {
    // Eight hex digits and the closing zero: 0xFF2F6A9A is recorded as "FF2F6A9A".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", argb);
    record(std::string("setOfferWallTheme(") + hex + ")");
    theme_ = argb;
}

void AdAnalytics::openOfferWall() {
    record("openOfferWall()");
    display::Stage* on = stage();
    // Without a stage the call is recorded but no wall opens.
    if (on == nullptr) return;
    double w = on->stageWidth(), h = on->stageHeight();
    auto wall = core::makeRef<display::Sprite>();
    wall->setName("offerWall");
    // The mask drops the theme's alpha byte, so 0xFF2F6A9A gives the colour 0x2F6A9A.
    auto title = runtime::OverlayParts::addPanel(*wall, 0, 0, w, h, theme_ & 0xFFFFFF, words_.title,
                                                 "offerWallTitle", 32);
    // The button leaves 80 units free on either side and is centred in height: on a stage 640 wide
    // it spans 80 to 560.
    auto offer = runtime::OverlayParts::addButton(
        *wall, 80, h / 2 - 50, w - 160, 100,
        words_.offerBefore + std::to_string(TEST_REWARD_QUANTITY) + words_.offerAfter,
        "offerWallTestReward");
    offer->addEventListener(display::Event::TRIGGERED,
                            [this](display::Event&) { earnTestReward(); });
    auto close = runtime::OverlayParts::addButton(*wall, w - 160, 40, 120, 60, words_.close,
                                                  "offerWallClose");
    if (!words_.fontName.empty())
        for (display::TextField* text : {title.get(), &offer->textField(), &close->textField()})
            text->setFontName(words_.fontName);
    close->addEventListener(display::Event::TRIGGERED,
                            [this](display::Event&) { closeOfferWall(); });
    showOverlay(wall);
}

void AdAnalytics::earnTestReward() {
    record("earnTestReward()");
    // Keys stay unique across runs, as the server pays each key once.
    std::string key =
        "test-" + std::to_string(clock_.epochSeconds()) + "-" + std::to_string(++earned_);
    // The reward is pending before the back end hears of it, and stays so whether or not one is
    // connected.
    pending_.push_back({"cv-" + userId_, key, TEST_REWARD_QUANTITY});
    if (providerBackEnd()) providerBackEnd()(userId_, key, TEST_REWARD_QUANTITY);
}

void AdAnalytics::closeOfferWall() {
    // A second close does nothing, so the closed event goes out once for each time the wall was
    // open.
    if (!isOfferWallOpen()) return;
    record("closeOfferWall()");
    hideOverlay();
    dispatchEventWith(OFFER_WALL, false, ExtensionStatus{OFFER_WALL_CLOSED, ""});
}

void AdAnalytics::requestPendingRewards() {
    record("requestPendingRewards()");
    // A copy, because a listener may answer an event with giveRewardItem, which erases from the
    // pending list and would upset a loop over it. Nothing is removed here, so an unacknowledged
    // reward is reported again on the next request.
    std::vector<Reward> due = pending_;
    for (const Reward& reward : due) {
        // Pairs that start with a string make a JSON object, such as
        // {"cv":"cv-u1","quantity":5,"rewardkey":"test-1000-1"} for user "u1".
        nlohmann::json info{
            {"cv", reward.cv}, {"rewardkey", reward.key}, {"quantity", reward.quantity}};
        dispatchEventWith(CLIENT_REWARD, false, ExtensionStatus{GET_REWARD_INFO, info.dump()});
    }
}

void AdAnalytics::giveRewardItem(const std::string& cv, const std::string& rewardKey) {
    record("giveRewardItem(" + cv + "," + rewardKey + ")");
    // Only the key decides what is removed; cv is just recorded. An unknown or repeated key
    // removes nothing, yet the result event is still sent.
    std::erase_if(pending_, [&](const Reward& r) { return r.key == rewardKey; });
    dispatchEventWith(CLIENT_REWARD, false, ExtensionStatus{GIVE_REWARD_RESULT, rewardKey});
}

}  // namespace platform::ext
