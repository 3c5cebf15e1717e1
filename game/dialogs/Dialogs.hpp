#pragma once
// The game's alerts and yes/no questions, each on the modal stack over its own dim layer. An
// alert or question asked for while others are up stands over them and closes on its own; the
// alert fields show the newest alert still up. What a question's answer does is the game's:
// the dialogs hand the answered question to it.
#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/DialogBox.hpp"
#include "game/sound/GameSounds.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class AlertQuestion;

class Dialogs {
public:
    // What a yes/no question carries until it closes; the parameters mean what its type says.
    struct Question {
        int32_t type = 0;
        int32_t param = 0;
        std::string param2;
        int32_t param3 = -1;
        std::function<void()> callbackOnYes;
    };

    // What the dialogs ask of the game.
    struct Wiring {
        // The type's action of a Yes, and the bookkeeping of a No.
        std::function<void(const Question&)> answerYes, answerNo;
        // A session plays: only then is a lost request told (the title screen tells its own).
        std::function<bool()> sessionPlays;
        // A tutorial leads the player: the back key leaves its pointed question up.
        std::function<bool()> tutorialLeads;
        // The stage the dialogs cover; none for the current one.
        std::function<platform::display::Stage*()> stage;
    };

    Dialogs(GameSounds& sounds, Wiring wiring);
    // Questions still up no longer reach the game; alerts' close buttons go dead.
    ~Dialogs();
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;

    // A message with a close button; without one it stays for the rest of the run.
    void alert(const std::string& content, bool hasCloseBtn = true);
    // Takes every open alert down.
    void removeAlert();
    // A request of the game got no answer: the player is told, once however many failed.
    void alertRequestFailed();
    // The server refused a request that has no message of its own.
    void alertRefused();
    // A No/Yes question whose answer the game carries out.
    void alertQuestion(const std::string& content, Question question);

    // The open questions, oldest first; the newest is the one the back key declines.
    const std::vector<platform::core::Ref<AlertQuestion>>& questions() const { return questions_; }
    bool isNewestQuestion(const AlertQuestion* question) const;
    // The question's answer, from its buttons or the back key; then it is forgotten.
    void answer(AlertQuestion& question, bool yes, bool withSound);
    bool tutorialLeads() const;
    void forgetQuestion(const AlertQuestion* question);
    // Forgets every question without closing it (logout closes every modal at once).
    void forgetQuestions();

    // The newest open alert's pieces; none while no alert is up.
    platform::core::Ref<platform::display::Quad> alertBlockQuad, alertOutlineQuad, alertQuad;
    platform::core::Ref<platform::display::TextField> alertText;
    platform::core::Ref<platform::display::Button> closeBtnOnAlert;

private:
    struct OpenAlert {
        platform::core::Ref<platform::display::Sprite> box;
        DialogBox pieces;
        platform::core::Ref<platform::display::Button> closeBtn;
    };

    void closeAlert(platform::display::DisplayObject* box);
    void showNewestAlertInFields();
    platform::display::Stage* stage() const;

    GameSounds& sounds_;
    Wiring wiring_;
    // Open alerts and questions, oldest first.
    std::vector<OpenAlert> alerts_;
    std::vector<platform::core::Ref<AlertQuestion>> questions_;
};

}  // namespace game
