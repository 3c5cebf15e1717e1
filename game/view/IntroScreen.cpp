/*
 * Runs the title screen from the first touch to the loaded game. A touch leads through the font
 * load to a server check; then a saved account goes straight to Load(), while anyone else signs in
 * or up through a form, whose accepted answer is saved before the same Load(). A failed check or
 * load brings the prompt and the touch listener back. The two forms share their inputs and one
 * alert line, which are moved into the form being opened. Server callbacks hold the screen weakly,
 * so an answer that comes after it is gone does nothing.
 */
#include "game/view/IntroScreen.hpp"

#include <SDL2/SDL_log.h>

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/net/NetManager.hpp"
#include "game/net/RequestForm.hpp"
#include "game/net/UserData.hpp"
#include "game/utils/DeviceInfo.hpp"
#include "game/utils/EditionFonts.hpp"
#include "game/utils/Ink.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/InputCharacters.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ext/ToastMessage.hpp"
#include "platform/runtime/Json.hpp"
#include "platform/runtime/SoundChannel.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::display::VAlign;
using platform::ext::ToastMessage;

namespace {

constexpr double kStripHeight = 160;
constexpr double kStripAlpha = 0.7;
constexpr double kStripGap = 30;
constexpr double kBannerBottomGap = 10;
constexpr double kCafeButtonSize = 78;
constexpr double kPromptBelowFront = 166;
constexpr double kPromptBlinkSeconds = 0.5;
constexpr double kSignInButtonsBelowFront = 230;
constexpr double kSignInButtonGap = 30;
// Where a form's middle stands as a share of the stage height, as long as the lettering and the
// strip leave room for it there.
constexpr double kFormMiddleRatio = 0.35;
// The share of the sky picture, from its top, that the title's lettering reaches down to, and
// the room a form keeps from it and from the explanation strip.
constexpr double kLetteringBottom = 0.17;
constexpr double kFormGap = 12;
constexpr double kInputWidth = 423;
constexpr double kInputHeight = 42;
constexpr double kInputFontSize = 28;
// Measured from the form's top. With the spacing below, the four sign-up inputs stand at 96, 166,
// 236 and 306.
constexpr double kFirstInputTop = 96;
constexpr double kInputSpacing = 70;
constexpr double kCaptionAboveInput = 28;
constexpr uint32_t kVersionColor = 0xFDFDFD;
constexpr uint32_t kAlertColor = Ink::RED;
constexpr double kAlertInset = 10;
constexpr double kVersionGap = 6;

// Until the edition's font is loaded, the title writes in the number face that is there from
// the start.
std::string titleFont() {
    return platform::display::FontRegistry::isRegistered(AppSettings::fontName)
               ? AppSettings::fontName
               : EditionFonts::NUMBER_FAMILY;
}

// What the id input lets a player type.
bool couldBeTyped(const std::string& id) {
    // The size counts bytes, which equals characters for any id that passes, since the accepted
    // ones take one byte each. The cast keeps a byte above 127 from becoming a negative char and
    // then a huge char32_t.
    return !id.empty() && id.size() <= static_cast<size_t>(IntroScreen::ID_MAX_CHARS) &&
           std::all_of(id.begin(), id.end(), [](char c) {
               return InputCharacters::isAccountIdCharacter(static_cast<unsigned char>(c));
           });
}

// The asset store is used without a check, so it must be in place before the screen is built.
Ref<platform::display::Texture> getTexture(const char* name) {
    return Root::assets->getTexture(name);
}

platform::anim::Juggler* juggler() {
    auto* stage = platform::display::Stage::current();
    return stage ? &stage->juggler() : nullptr;
}

// The touched object may be a picture or label inside a button, so the search climbs through the
// parents until it meets a button or reaches the screen itself.
bool isOnButton(const TouchEvent& touch, const DisplayObject* screen) {
    for (auto* o = dynamic_cast<DisplayObject*>(touch.target()); o && o != screen; o = o->parent())
        if (dynamic_cast<Button*>(o)) return true;
    return false;
}

}  // namespace

IntroScreen::IntroScreen()
    : saveOnDevice(LocalSaveData::getData()),
      isEffectOn(saveOnDevice.flag("isEffectOn")),
      loaderMCOnInit(Root::loaderMC) {
    setName("introScreen");
    // Gives the key a value on a device that has no account yet, as Load() reads it as a whole
    // number.
    if (!saveOnDevice.has("gamer_idx")) saveOnDevice.setWhole("gamer_idx", -1);
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        // The screen can be added to a stage more than once, but its children and listeners must
        // be made only the first time.
        if (built_) return;
        built_ = true;
        build();
    });
}

void IntroScreen::build() {
    const double width = AppSettings::width;
    const double height = AppSettings::height;

    auto rear = makeRef<Image>(getTexture("main_rear"));
    rear->setName("main_rear");
    // The sky reaches down to the skyline on a stage taller than it: drawn taller, never
    // narrower, so the title on it stays whole.
    if (rear->height() > 0 && rear->height() < height) rear->setScaleY(height / rear->height());
    addChild(rear);
    // Taken after the stretch above, because the lettering moves down as the sky is drawn taller.
    // placeForm() uses it as the upper limit for the forms.
    letteringBottom_ = rear->height() * rear->scaleY() * kLetteringBottom;
    auto front = makeRef<Image>(getTexture("main_front"));
    front->setName("main_front");
    // The front picture stands on the stage's bottom edge. The prompt and the sign-in buttons are
    // placed from this value, so it has to be set before either of them.
    mainFrontPosY = height - front->height();
    front->setY(mainFrontPosY);
    addChild(front);
    if (AppSettings::sysLanguage != "ja") {
        auto logo = makeRef<Image>(getTexture("title_logo_small"));
        logo->setName("title_logo_small");
        logo->setPosition(3, 3);
        addChild(logo);
    }

    versionText_ = makeRef<TextField>(width, 22, "v" + std::string(AppSettings::LATEST_APP_VERSION),
                                      titleFont(), 16, kVersionColor);
    versionText_->setName("versionText");
    versionText_->setHAlign(HAlign::Right);
    versionText_->setAutoScale(true);
    versionText_->setTouchable(false);
    addChild(versionText_);

    touchthescreen = makeRef<Image>(getTexture("touchthescreen"));
    touchthescreen->setName("touchthescreen");
    touchthescreen->setPosition((width - touchthescreen->width()) / 2,
                                mainFrontPosY + kPromptBelowFront);
    // The prompt starts out unseen, and the tween below is what fades it in and back out, half a
    // second each way.
    touchthescreen->setAlpha(0);
    addChild(touchthescreen);
    if (auto* j = juggler())
        j->tween(touchthescreen.get(), kPromptBlinkSeconds)
            ->fadeTo(1)
            .setReverse(true)
            .setRepeatCount(0);

    // The forms keep above the explanation strip, which therefore stands first.
    buildCommunity();
    buildSignIn();
    listenForTouch();
}

// Builds the community parts from the bottom of the stage upwards, as the strip's place depends on
// the banner's. All of them start hidden: the strip and the banner come with a form, the corner
// button when the server check or a load goes wrong.
void IntroScreen::buildCommunity() {
    const double width = AppSettings::width;
    const double height = AppSettings::height;

    cafeBanner = makeButton("cafeBanner", getTexture("cafe_banner"));
    cafeBanner->setPosition((width - cafeBanner->width()) / 2,
                            height - kBannerBottomGap - cafeBanner->height());
    cafeBanner->setVisible(false);

    contExplainBanner = makeRef<Sprite>();
    contExplainBanner->setName("contExplainBanner");
    contExplainBanner->setTouchable(false);
    auto band = makeRef<Quad>(width, kStripHeight, 0x000000);
    band->setAlpha(kStripAlpha);
    contExplainBanner->addChild(band);
    explainText_ = makeRef<TextField>(width, 100, Root::SYS_TXT["INFO_INTRO_CAFEBANNER"],
                                      titleFont(), 32, 0xFFFFFF);
    explainText_->setY(30);
    contExplainBanner->addChild(explainText_);
    // On a stage 960 high with a banner 100 high, the banner stands at 850 and the strip at 850 -
    // 30 - 160 = 660. This is also the lower limit for the forms.
    contExplainBanner->setY(cafeBanner->y() - kStripGap - kStripHeight);
    contExplainBanner->setVisible(false);
    addChild(contExplainBanner);
    addChild(cafeBanner);

    cafeBtn = makeButton("cafeBtn", getTexture("cafeBtn"));
    cafeBtn->setWidth(kCafeButtonSize);
    cafeBtn->setHeight(kCafeButtonSize);
    cafeBtn->setPosition(width - kCafeButtonSize, 0);
    cafeBtn->setVisible(false);
    addChild(cafeBtn);

    for (Button* b : {cafeBtn.get(), cafeBanner.get()}) {
        b->addEventListener(Event::TRIGGERED, [this](Event& e) {
            // The trigger is used up here, so that no listener further up the tree acts on it as
            // well.
            e.stopPropagation();
            openCommunity();
        });
    }
}

// Makes the two entry buttons, the shared inputs and both forms. The inputs and the alert line get
// no parent here; openForm() puts them into whichever form is shown.
void IntroScreen::buildSignIn() {
    const double width = AppSettings::width;

    contDefaultUI = makeRef<Sprite>();
    contDefaultUI->setName("contDefaultUI");
    auto newUser = makeButton("newUserBtn", getTexture("newUserBtn_n"), getTexture("newUserBtn_s"));
    auto login = makeButton("loginBtn", getTexture("loginBtn_n"), getTexture("loginBtn_s"));
    // The gap is split evenly around the middle: on a stage 640 wide with buttons 200 wide, this
    // one covers 105 to 305 and the other starts at 335.
    newUser->setX(width / 2 - kSignInButtonGap / 2 - newUser->width());
    login->setX(width / 2 + kSignInButtonGap / 2);
    contDefaultUI->addChild(newUser);
    contDefaultUI->addChild(login);
    contDefaultUI->setY(mainFrontPosY + kSignInButtonsBelowFront);
    contDefaultUI->setVisible(false);
    addChild(contDefaultUI);
    newUser->addEventListener(Event::TRIGGERED, [this](Event&) { showRegisterWindow(); });
    login->addEventListener(Event::TRIGGERED, [this](Event&) { showLoginWindow(); });

    gamerIdTextBox = makeInput("gamerIdTextBox", ID_MAX_CHARS);
    // The same rule that couldBeTyped() applies to a saved id. The two have to agree, or an id
    // typed here would be forgotten at the next start.
    gamerIdTextBox->setRestrict(InputCharacters::isAccountIdCharacter);
    gamerPasswordTextBox = makeInput("gamerPasswordTextBox", PASSWORD_MAX_CHARS);
    gamerPasswordTextBox->setDisplayAsPassword(true);
    gamerCompanyTextBox = makeInput("gamerCompanyTextBox", NAME_MAX_CHARS);
    gamerCompanyTextBox->setRestrict(InputCharacters::isNameCharacter);
    gamerCEOTextBox = makeInput("gamerCEOTextBox", NAME_MAX_CHARS);
    gamerCEOTextBox->setRestrict(InputCharacters::isNameCharacter);

    tfalertBox = makeRef<TextField>(500, 66, "", titleFont(), 26, kAlertColor);
    tfalertBox->setName("tfalertBox");
    tfalertBox->setHAlign(HAlign::Left);
    tfalertBox->setVAlign(VAlign::Center);
    tfalertBox->setAutoScale(true);
    tfalertBox->setTouchable(false);

    contLoginWindow = buildForm("contLoginWindow", getTexture("loginWindow"),
                                {getTexture("formLabelId"), getTexture("formLabelPassword")});
    auto send = makeButton("loginBtn2", getTexture("loginBtn2"));
    // Ten below the slot after the last input: 96 + 2 * 70 + 10 = 246 here, and 386 for the four
    // inputs of the sign-up form.
    send->setPosition((contLoginWindow->width() - send->width()) / 2,
                      kFirstInputTop + 2 * kInputSpacing + 10);
    contLoginWindow->addChild(send);
    send->addEventListener(Event::TRIGGERED, [this](Event&) { loggedUserLoginBtnHandler(); });

    contRegisterWindow = buildForm("contRegisterWindow", getTexture("registerWindow"),
                                   {getTexture("formLabelId"), getTexture("formLabelPassword"),
                                    getTexture("formLabelCompany"), getTexture("formLabelCeo")});
    auto signUp = makeButton("registerBtn", getTexture("registerBtn"));
    signUp->setPosition((contRegisterWindow->width() - signUp->width()) / 2,
                        kFirstInputTop + 4 * kInputSpacing + 10);
    contRegisterWindow->addChild(signUp);
    signUp->addEventListener(Event::TRIGGERED, [this](Event&) { registerBtnHandler(); });

    for (Sprite* form : {contLoginWindow.get(), contRegisterWindow.get()}) {
        auto close = makeButton("closeBtn", getTexture("closeBtn"));
        // The button hangs over the corner, with a quarter of its width past the right edge and a
        // quarter of its height above the top.
        close->setPosition(form->width() - close->width() * 0.75, -close->height() / 4);
        form->addChild(close);
        close->addEventListener(Event::TRIGGERED, [this, form](Event&) {
            if (form == contLoginWindow.get())
                closeLoginWindow();
            else
                closeRegisterWindow();
        });
        // Both limits used for placing must be known by now: the lettering's bottom from build()
        // and the strip's top from buildCommunity().
        placeForm(*form);
    }
}

// Sizes and places a form between the lettering and the strip. With limits of 175 and 648 on a
// stage 960 high, a picture 400 high keeps its size; its middle at 336 would put its top at 136,
// so it is moved down to 175. A picture 600 high is drawn at 473 / 600, about 0.79, and fills the
// room exactly.
void IntroScreen::placeForm(Sprite& form) {
    // The picture is measured instead of the form, whose bounds also take in the close button
    // hanging over the corner.
    const DisplayObject& picture = *form.getChildAt(0);
    // Its middle at its share of the stage, yet clear of the title's lettering above and of the
    // explanation strip below; a stage too short for the form whole draws it smaller.
    const double above = letteringBottom_ + kFormGap;
    const double below = contExplainBanner->y() - kFormGap;
    // A form is never enlarged. A picture without height keeps scale 1, which avoids dividing by
    // zero, and limits that cross give 0 instead of a negative scale.
    const double scale =
        picture.height() > 0 ? std::clamp((below - above) / picture.height(), 0.0, 1.0) : 1.0;
    form.setScale(scale);
    const double high = picture.height() * scale;
    form.setPosition(
        (AppSettings::width - picture.width() * scale) / 2,
        std::max(above, std::min(kFormMiddleRatio * AppSettings::height - high / 2, below - high)));
}

Ref<Sprite> IntroScreen::buildForm(const char* name, Texture picture,
                                   std::initializer_list<Texture> captions) {
    auto form = makeRef<Sprite>();
    form->setName(name);
    auto back = makeRef<Image>(picture);
    // The picture has to be the first child, because placeForm() and openForm() find it by index
    // 0.
    form->addChild(back);
    // Captions run in step with the inputs, each 28 above its own: 68, 138, 208 and 278. Their
    // order must therefore match the order of inputs passed to openForm().
    double top = kFirstInputTop - kCaptionAboveInput;
    for (const Texture& caption : captions) {
        auto image = makeRef<Image>(caption);
        image->setTouchable(false);
        image->setPosition((back->width() - image->width()) / 2, top);
        form->addChild(image);
        top += kInputSpacing;
    }
    form->setVisible(false);
    addChild(form);
    return form;
}

IntroScreen::ButtonRef IntroScreen::makeButton(const char* name, Texture up, Texture down) {
    auto button = makeRef<Button>(std::move(up), "", std::move(down));
    button->setName(name);
    return button;
}

IntroScreen::Input IntroScreen::makeInput(const char* name, int maxChars) {
    auto input = makeRef<platform::ui::TextInput>(kInputWidth, kInputHeight);
    input->setName(name);
    input->setMaxChars(maxChars);
    input->textField().setFontName(titleFont());
    input->textField().setFontSize(kInputFontSize);
    input->textField().setColor(0x000000);
    return input;
}

// Start by touch.

void IntroScreen::listenForTouch() {
    // The stored listener also tells whether the screen is listening, so asking twice does not
    // make one touch start two checks.
    if (touchListener_) return;
    touchListener_ = addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (auto* touch = dynamic_cast<TouchEvent*>(&e)) onTouch(*touch);
    });
}

void IntroScreen::stopListeningForTouch() {
    // The member is emptied as its listener is taken out, so a further call finds nothing to
    // remove and listenForTouch() can add a new one.
    if (touchListener_) removeEventListener(*std::exchange(touchListener_, std::nullopt));
}

// Only a finger lifted outside any button starts the game; a press on the community button, for
// example, leaves the prompt waiting.
void IntroScreen::onTouch(TouchEvent& touch) {
    if (touch.phase() != TouchPhase::Ended || isOnButton(touch, this)) return;
    // Listening ends before the request goes out, so impatient touches cannot send a second one.
    // It begins again only when the server turns the player away or a request fails.
    stopListeningForTouch();
    touchthescreen->removeFromParent();
    buttonSoundPlay();
    // Opens a wait on the indicator, which counts them, so each way out of the server check has to
    // close exactly one.
    if (loaderMCOnInit) loaderMCOnInit->setVisible(true);
    if (!platform::display::FontRegistry::isRegistered(AppSettings::fontName))
        loadFontPackage();
    else
        checkServer();
}

void IntroScreen::loadFontPackage() {
    // The font stays registered for the process. Without it the texts show a stand-in, which is
    // better than a start that never goes on.
    if (!EditionFonts::registerEdition(*Root::assets, AppSettings::sysLanguage,
                                       AppSettings::fontName))
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the %s font could not be loaded",
                    AppSettings::fontName.c_str());
    refreshFonts();
    checkServer();
}

// Rewrites the texts that were built before the edition's font was there. The labels take the
// edition's font name in any case, whereas the inputs go through titleFont() and keep the number
// face if the font did not register.
void IntroScreen::refreshFonts() {
    for (TextField* text : {versionText_.get(), explainText_.get(), tfalertBox.get()})
        text->setFontName(AppSettings::fontName);
    for (const Input& input :
         {gamerIdTextBox, gamerPasswordTextBox, gamerCompanyTextBox, gamerCEOTextBox})
        input->textField().setFontName(titleFont());
}

void IntroScreen::checkServer() {
    Weak<IntroScreen> self(this);
    Root::netManager->getServerStatus(
        [self](const std::string& body) {
            if (auto* screen = self.get()) screen->onCompleteServerCheck(body);
        },
        [self](const NetFailure&) {
            if (auto* screen = self.get()) screen->offerAnotherTry();
        });
}

// Sorts the status answer three ways. An unreadable one lets the player go on, a code other than 0
// shows the server's message and returns to the prompt, and a code of 0 or none at all goes on to
// init().
void IntroScreen::onCompleteServerCheck(const std::string& body) {
    if (loaderMCOnInit) loaderMCOnInit->setVisible(false);
    const auto settings = platform::runtime::Json::parse(body);
    // No readable file counts as none: the player goes on, with the community button to hand.
    if (!settings || !settings->is_object()) {
        showCommunityButton();
        init();
        return;
    }
    const auto code = platform::runtime::Json::whole(*settings, "code");
    if (code && *code != 0) {
        showPrompt();
        listenForTouch();
        ToastMessage::showToast(platform::runtime::Json::text(*settings, "msg").value_or(""),
                                ToastMessage::LONG);
        showCommunityButton();
        return;
    }
    init();
}

// Serves both a failed server check and a failed load. After a failed load the next touch goes the
// whole way again, through the check and init(), and reaches Load() with the account already
// saved.
void IntroScreen::offerAnotherTry() {
    if (loaderMCOnInit) loaderMCOnInit->setVisible(false);
    ToastMessage::showToast(Root::SYS_TXT["ALERT_ERR_RETRY"], ToastMessage::LONG);
    showPrompt();
    listenForTouch();
    showCommunityButton();
}

void IntroScreen::showPrompt() {
    // The prompt goes back right above the version text and so beneath the strip, buttons and
    // forms added after it. If it still has a parent, it is left where it is.
    if (!touchthescreen->parent())
        addChildAt(touchthescreen, getChildIndex(versionText_.get()) + 1);
}

void IntroScreen::init() {
    // A saved id that the sign-in form could not have taken is no account of the server's: the
    // login is forgotten and the player signs in again.
    if (const auto id = saveOnDevice.text("gamerId"); id && !couldBeTyped(*id))
        LocalSaveData::forgetAccount();
    // The id is asked for anew because the step above may just have forgotten the account.
    if (!saveOnDevice.text("gamerId"))
        showDefault();
    else
        gameStart();
}

void IntroScreen::gameStart() {
    showBanner();
    // Opens another wait, since the one for the check or the sign-in is already closed. If the
    // load fails, offerAnotherTry() closes it.
    if (loaderMCOnInit) loaderMCOnInit->setVisible(true);
    Load();
}

void IntroScreen::buttonSoundPlay() {
    // Goes by the switch as it was when the screen was made, unlike SoundManager, which reads it
    // at every call.
    if (isEffectOn) Root::assets->getSound("ButtonSoundLink")->play();
}

// Sign-in buttons and forms.

void IntroScreen::showDefault() {
    contDefaultUI->setVisible(true);
}

void IntroScreen::showLoginWindow() {
    openForm(*contLoginWindow, {gamerIdTextBox, gamerPasswordTextBox});
}

void IntroScreen::showRegisterWindow() {
    openForm(*contRegisterWindow,
             {gamerIdTextBox, gamerPasswordTextBox, gamerCompanyTextBox, gamerCEOTextBox});
}

void IntroScreen::closeLoginWindow() {
    closeForm(*contLoginWindow);
}

void IntroScreen::closeRegisterWindow() {
    closeForm(*contRegisterWindow);
}

// Fills a form with the inputs it needs, top to bottom in the order given, and shows it. Positions
// are in the form's own measure, so the inputs shrink along with a form that placeForm() has
// scaled down.
void IntroScreen::openForm(Sprite& form, std::initializer_list<Input> inputs) {
    contDefaultUI->setVisible(false);
    double top = kFirstInputTop;
    for (const Input& input : inputs) {
        input->setPosition((form.getChildAt(0)->width() - kInputWidth) / 2, top);
        form.addChild(input);
        top += kInputSpacing;
    }
    // The red line ends short of the close button on the form's corner, and shrinks to fit.
    tfalertBox->setPosition(kAlertInset, kAlertInset);
    // The line runs from 10 to 10 short of the button: with the button at 400 it is 380 wide and
    // ends at 390.
    if (auto* close = form.getChildByName("closeBtn"))
        tfalertBox->setSize(close->x() - 2 * kAlertInset, tfalertBox->height());
    form.addChild(tfalertBox);
    form.setVisible(true);
    buttonSoundPlay();
    showExplanation(true);
}

// Takes the shared parts out again so that the other form can have them. The alert text is cleared
// here, while what the player typed is not.
void IntroScreen::closeForm(Sprite& form) {
    buttonSoundPlay();
    tfalertBox->removeFromParent();
    tfalertBox->setText("");
    showExplanation(false);
    form.setVisible(false);
    // The sign-in form holds only two of the four inputs, so each one is checked for its parent
    // before it is taken out.
    for (const Input& input :
         {gamerIdTextBox, gamerPasswordTextBox, gamerCompanyTextBox, gamerCEOTextBox})
        if (input->parent() == &form) input->removeFromParent();
    showDefault();
}

void IntroScreen::showExplanation(bool shown) {
    contExplainBanner->setVisible(shown);
    cafeBanner->setVisible(shown);
}

void IntroScreen::openCommunity() {
    if (Root::app) Root::app->openUrl(AppSettings::CAFE_URL);
}

void IntroScreen::showBanner() {
    if (!AppSettings::isAdOn || !Root::bannerAd) return;
    // The flag outlives this screen, and gameStart() can run again after a failed load, so the
    // banner is set up once and afterwards only labelled and shown.
    if (!AppSettings::isBannerAdInit)
        Root::bannerAd->init(AppSettings::isIOS ? AppSettings::IOS_AD_PUB_ID()
                                                : AppSettings::AND_AD_PUB_ID());
    Root::bannerAd->setLabel(Root::SYS_TXT["AD_BANNER"], AppSettings::fontName);
    Root::bannerAd->show();
    AppSettings::isBannerAdInit = true;
}

// The version text is right-aligned from the left edge, so narrowing it moves its end: on a stage
// 640 wide the button starts at 562 and the text ends at 556.
void IntroScreen::showCommunityButton() {
    cafeBtn->setVisible(true);
    // The version moves left of the button on the top right corner, in sight.
    versionText_->setSize(cafeBtn->x() - kVersionGap, versionText_->height());
}

// Requests.

void IntroScreen::loggedUserLoginBtnHandler() {
    RequestForm form;
    form.setText("gamer_id", gamerIdTextBox->text())
        .setText("passwd", gamerPasswordTextBox->text());
    sendSignRequest("signin_complete", std::move(form), false);
}

// Sends the four inputs as typed, together with an app type that is 0 when the app id contains
// "free" and 1 otherwise.
void IntroScreen::registerBtnHandler() {
    RequestForm form;
    form.setText("gamer_id", gamerIdTextBox->text())
        .setText("passwd", gamerPasswordTextBox->text())
        .setText("company_name", gamerCompanyTextBox->text())
        .setText("ceo_name", gamerCEOTextBox->text())
        .setInt("app_type", DeviceInfo::appId().find("free") != std::string::npos ? 0 : 1);
    sendSignRequest("signup_complete100100250", std::move(form), true);
}

// Shared by signing in and signing up. It opens a wait that either onSignAnswer() or the failure
// handler closes, and the form stays open meanwhile, so the player can correct the inputs and send
// again.
void IntroScreen::sendSignRequest(const char* operation, RequestForm form, bool isSignUp) {
    if (loaderMCOnInit) loaderMCOnInit->setVisible(true);
    form.setText("version", std::string(AppSettings::LATEST_APP_VERSION))
        .setText("location", AppSettings::sysLanguage);
    Weak<IntroScreen> self(this);
    auto failed = [self](const NetFailure&) {
        auto* screen = self.get();
        if (!screen) return;
        if (screen->loaderMCOnInit) screen->loaderMCOnInit->setVisible(false);
        screen->tfalertBox->setText(Root::SYS_TXT["ALERT_ERR_RETRY"]);
        screen->showExplanation(true);
    };
    // An exception from the post is turned into the same failure that the transport reports, so
    // the wait is closed and the player sees the retry text in that case too.
    try {
        Root::netTransport->post(
            NetManager::rootURL() + operation + ".php", form,
            [self, isSignUp](const std::string& body) {
                if (auto* screen = self.get()) screen->onSignAnswer(body, isSignUp);
            },
            failed);
    } catch (const std::exception& error) {
        failed(NetFailure{error.what()});
    }
}

void IntroScreen::onSignAnswer(const std::string& body, bool isSignUp) {
    if (loaderMCOnInit) loaderMCOnInit->setVisible(false);
    const auto answer = ServerAnswer::decode(body);
    // A key saying "signed in elsewhere" starts no session here.
    if (!answer || answer->isSignedInElsewhere()) return;
    if (answer->equals("success", 1)) {
        saveAndStart(*answer, isSignUp);
        return;
    }
    // Sign-in refusals 2 to 4 share one text, while sign-up refusals 2 to 5 have one each, so code
    // 3 shows ERR_SIGN_3. With any other code the alert line stays as it was.
    const int code = answer->toInt("success");
    if (!isSignUp && code >= 2 && code <= 4)
        tfalertBox->setText(Root::SYS_TXT["ERR_LOG_IN"]);
    else if (isSignUp && code >= 2 && code <= 5)
        tfalertBox->setText(Root::SYS_TXT["ERR_SIGN_" + std::to_string(code)]);
}

// Everything is stored before gameStart(), because Load() takes the account from the saved data
// and not from the inputs. The sign-up mark is kept on the screen until the load is answered.
void IntroScreen::saveAndStart(const ServerAnswer& answer, bool isSignUp) {
    saveOnDevice.setText("gamerId", gamerIdTextBox->text());
    saveOnDevice.setText("gamer_idx", answer.text("gamer_idx"));
    LocalSaveData::gamerPasswd(gamerPasswordTextBox->text());
    LocalSaveData::randomKey(answer.text("randomKey"));
    saveOnDevice.flush();
    isGamerSignUp_ = isSignUp;
    gameStart();
}

void IntroScreen::Load() {
    const UserData userData(saveOnDevice.text("gamerId").value_or(""),
                            LocalSaveData::gamerPasswd().value_or(""), LocalSaveData::randomKey(),
                            static_cast<int32_t>(saveOnDevice.whole("gamer_idx")));
    Weak<IntroScreen> self(this);
    Root::netManager->loadGamerInfo(
        userData,
        [self](const ServerAnswer& answer) {
            if (auto* screen = self.get()) screen->onLoadAnswer(answer);
        },
        [self](const NetFailure&) {
            if (auto* screen = self.get()) screen->offerAnotherTry();
        });
    // After a sign-in the strip and the banner are still up from the form, so they are put away
    // while the load runs.
    showExplanation(false);
}

void IntroScreen::onLoadAnswer(const ServerAnswer& answer) {
    // Taking the screen off its parent, or a listener's own work, may drop the last other
    // reference; this one keeps the object valid to the end of the method.
    Ref<IntroScreen> keep(this);
    // Sent while the screen still has its parent, so that the bubbling event can reach listeners
    // above it; removal has to come afterwards.
    dispatchEventWith(LOAD_COMPLETE, true, LoadCompleteData{answer, isGamerSignUp_});
    stopListeningForTouch();
    removeFromParent();
}

}  // namespace game
