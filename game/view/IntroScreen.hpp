#pragma once
// The title screen. A touch loads the edition's font and checks the settings file; then the
// player signs up or signs in, or the saved login signs in by itself, and the load of the game
// state is handed to the game core with "loadComplete" before the screen goes.
#include <optional>
#include <string>

#include "game/net/RequestForm.hpp"
#include "game/net/ServerAnswer.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/ui/TextInput.hpp"

namespace game {

class ProcessIndicator;

class IntroScreen : public platform::display::Sprite {
public:
    // Bubbles; its data is a LoadCompleteData.
    static constexpr const char* LOAD_COMPLETE = "loadComplete";
    struct LoadCompleteData {
        ServerAnswer answer;
        bool isGamerSignUp;
    };

    static constexpr int ID_MAX_CHARS = 20;
    static constexpr int PASSWORD_MAX_CHARS = 20;
    static constexpr int NAME_MAX_CHARS = 16;

    IntroScreen();

    void buttonSoundPlay();
    // Starts a game with the login held in the local save.
    void gameStart();
    void showDefault();
    void showLoginWindow();
    void closeLoginWindow();
    void showRegisterWindow();
    void closeRegisterWindow();
    // The send buttons of the two forms.
    void loggedUserLoginBtnHandler();
    void registerBtnHandler();
    // The load of the game state with the saved login.
    void Load();

    bool isGamerSignUp() const { return isGamerSignUp_; }

    const char* kind() const override { return "IntroScreen"; }

private:
    using Input = platform::core::Ref<platform::ui::TextInput>;
    using ButtonRef = platform::core::Ref<platform::display::Button>;
    using Texture = platform::core::Ref<platform::display::Texture>;

    void build();
    void buildCommunity();
    void buildSignIn();
    // Places a built form, drawn smaller on a stage too short for it.
    void placeForm(platform::display::Sprite& form);
    // A form's picture with the caption of each of its inputs, top to bottom.
    platform::core::Ref<platform::display::Sprite> buildForm(
        const char* name, Texture picture, std::initializer_list<Texture> captions);
    ButtonRef makeButton(const char* name, Texture up, Texture down = nullptr);
    Input makeInput(const char* name, int maxChars);

    void listenForTouch();
    void stopListeningForTouch();
    void onTouch(platform::display::TouchEvent& touch);
    void loadFontPackage();
    void refreshFonts();
    void checkServer();
    void onCompleteServerCheck(const std::string& body);
    // No answer came: the player is told so, and the next touch tries again.
    void offerAnotherTry();
    void init();
    void showPrompt();

    void openForm(platform::display::Sprite& form, std::initializer_list<Input> inputs);
    void closeForm(platform::display::Sprite& form);
    void showExplanation(bool shown);
    void showCommunityButton();
    void openCommunity();
    void showBanner();

    void sendSignRequest(const char* operation, RequestForm form, bool isSignUp);
    void onSignAnswer(const std::string& body, bool isSignUp);
    void saveAndStart(const ServerAnswer& answer, bool isSignUp);
    void onLoadAnswer(const ServerAnswer& answer);

    platform::runtime::LocalStore& saveOnDevice;
    bool isEffectOn;
    ProcessIndicator* loaderMCOnInit;
    double mainFrontPosY = 0;
    // Where the title's lettering on the sky ends, and the forms may begin.
    double letteringBottom_ = 0;
    bool isGamerSignUp_ = false;
    bool built_ = false;
    std::optional<platform::display::ListenerId> touchListener_;

    platform::core::Ref<platform::display::Image> touchthescreen;
    ButtonRef cafeBtn;
    ButtonRef cafeBanner;
    platform::core::Ref<platform::display::Sprite> contExplainBanner;
    platform::core::Ref<platform::display::TextField> explainText_;
    platform::core::Ref<platform::display::TextField> versionText_;
    platform::core::Ref<platform::display::TextField> tfalertBox;
    platform::core::Ref<platform::display::Sprite> contDefaultUI;
    platform::core::Ref<platform::display::Sprite> contLoginWindow;
    platform::core::Ref<platform::display::Sprite> contRegisterWindow;
    Input gamerIdTextBox;
    Input gamerPasswordTextBox;
    Input gamerCompanyTextBox;
    Input gamerCEOTextBox;
};

}  // namespace game
