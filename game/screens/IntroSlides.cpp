/*
 * Runs the intro slide show and hands over to the tutorial. introStart puts the show on the host,
 * and skipIntro, which the show receives as its callback, takes it down, restores the music, saves
 * the first applicant and starts the tutorial. forget takes the show down without any of that
 * follow-up. The introSlideShow reference doubles as the sign that the intro is up, so repeated
 * starts or skips do nothing.
 */
#include "game/screens/IntroSlides.hpp"

#include <nlohmann/json.hpp>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/App.hpp"

namespace game::screens {

using platform::display::Event;

namespace {

// The applicant who waits in the lobby for the tutorial's first hire.
constexpr const char* kTutorialApplicant = "1002";

}  // namespace

IntroSlides::IntroSlides(Applicants& applicants, GameSounds& sounds, Wiring wiring)
    : applicants_(applicants), sounds_(sounds), wiring_(std::move(wiring)) {}

void IntroSlides::introStart() {
    if (introSlideShow) return;
    wiring_.listenToApp();
    const PlayerState* player = wiring_.player();
    // A missing player or an unset name becomes empty text, and the second slide then joins its
    // two halves directly.
    const std::string ceoName = !player ? "" : player->ceoName.value_or("");
    const double resolution =
        IntroSlideShow::textResolution(Root::app ? Root::app->screenDpi() : 0, AppSettings::ratio);
    introSlideShow = platform::core::makeRef<IntroSlideShow>(
        AppSettings::width, wiring_.stageHeight(), wiring_.adStrip(),
        Root::SYS_TXT["INTRO_SLIDE_TEXT_0"],
        Root::SYS_TXT["INTRO_SLIDE_TEXT_1"] + ceoName + Root::SYS_TXT["INTRO_SLIDE_TEXT_2"],
        resolution, [this] { skipIntro(); });
    // With the intro up, the music is the intro's.
    sounds_.bgmSoundPlay();
    wiring_.host()->addChild(introSlideShow);
    // While the intro is up the back key's default action is held off; skipIntro and forget both
    // cancel this.
    if (auto* onStage = wiring_.stage())
        backKey_ = platform::display::Subscription(
            *onStage, platform::display::KeyboardEvent::KEY_DOWN, [](Event& e) {
                auto* key = dynamic_cast<platform::display::KeyboardEvent*>(&e);
                if (key && key->keyCode() == platform::display::KeyboardEvent::BACK)
                    key->preventDefault();
            });
    introSlideShow->start();
}

void IntroSlides::skipIntro() {
    if (!introSlideShow) return;
    if (sounds_.bgmSoundChannel) sounds_.bgmSoundChannel->stop();
    introSlideShow->stop();
    freeIntroPicture();
    platform::anim::Juggler::removeEverywhere(introSlideShow.get());
    introSlideShow->removeFromParent(true);
    introSlideShow = nullptr;
    backKey_.cancel();
    sounds_.bgmSoundPlay();

    // The tutorial's applicant takes the first place, replacing whoever held it: 1005, 1007
    // becomes 1002, 1007. The list is saved before the tutorial starts.
    if (applicants_.keepApplicantIdArray.empty())
        applicants_.keepApplicantIdArray.push_back(kTutorialApplicant);
    else
        applicants_.keepApplicantIdArray[0] = kTutorialApplicant;
    auto& save = LocalSaveData::getData();
    save.setList("keepApplicantIdArray", nlohmann::json(applicants_.keepApplicantIdArray));
    save.flush();

    wiring_.startTutorial();
}

void IntroSlides::freeIntroPicture() {
    if (Root::assets) Root::assets->removeTexture(IntroSlideShow::PICTURE);
}

void IntroSlides::forget() {
    if (introSlideShow) {
        platform::anim::Juggler::removeEverywhere(introSlideShow.get());
        introSlideShow->removeFromParent(true);
        introSlideShow = nullptr;
    }
    backKey_.cancel();
}

}  // namespace game::screens
