#pragma once
// The main game object. Here it shows the title screen and takes the load answer that the title
// screen hands over with "loadComplete"; it logs out when the account has signed in elsewhere.
#include <cstdint>
#include <optional>

#include "game/net/ServerAnswer.hpp"
#include "game/net/UserData.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class IntroScreen;

class Main : public platform::display::Sprite {
public:
    // Reads the root's services; the title screen comes once the root adds it.
    Main();

    // The title screen's "loadComplete": [the load answer, whether this was a sign-up].
    void loadComplete(platform::display::Event& event);
    // Forgets the login on this device and goes back to a fresh title screen.
    void logOut();

    // The player's level by the company's total experience, and the experience each level
    // begins at (game/main/PlayerLevel.cpp).
    static int32_t expToLevelForUser(int32_t exp);
    static int64_t levelToSumExpForUser(int32_t level);

    // The credentials of the game's requests, from the saved login; none after a logout.
    static inline std::optional<UserData> userData;

    // The last load answer and whether it followed a sign-up; none until one came.
    const std::optional<ServerAnswer>& loadAnswer() const { return loadAnswer_; }
    bool isGamerSignUp() const { return isGamerSignUp_; }

    const char* kind() const override { return "Main"; }

private:
    void onAddedToStage();
    void restoreLocalSave();
    void showIntroScreen();

    platform::core::Ref<IntroScreen> intro_;
    std::optional<ServerAnswer> loadAnswer_;
    bool isGamerSignUp_ = false;
};

}  // namespace game
