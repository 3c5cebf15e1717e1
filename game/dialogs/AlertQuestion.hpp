#pragma once
// One yes/no question. Each is made per call and owns its pieces and its arguments, so a
// question can stand over an alert or another question and closes only itself. The back key
// declines the newest question as its No button does.
#include "game/dialogs/Dialogs.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class AlertQuestion : public platform::display::Sprite {
public:
    // Key codes that decline: the phone's back key, and the one older devices send.
    static constexpr int LEGACY_BACK_KEY = 8;

    AlertQuestion(Dialogs& dialogs, const std::string& content, Dialogs::Question question);

    // Button sound, the type's action, then the question goes.
    void yes();
    // The type's decline; `withSound` is false for the back key.
    void no(bool withSound = true);

    const Dialogs::Question& question() const { return question_; }
    const char* kind() const override { return "AlertQuestion"; }

    // The dialogs are going: an answer from now on does nothing.
    void forgetDialogs() { dialogs_ = nullptr; }

private:
    void answer(bool yes, bool withSound);
    void close();

    Dialogs* dialogs_;
    Dialogs::Question question_;
    bool answered_ = false;
};

}  // namespace game
