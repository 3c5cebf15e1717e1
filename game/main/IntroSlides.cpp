// A new player's intro: the founder's story with its own music over the home screen the load
// has built, until the skip, which starts the first guided tutorial. The app's activation and
// deactivation are heard from its start; the back key only from the skip on: until then the
// intro holds it, so a press does nothing (the app is not closed either).
#include <nlohmann/json.hpp>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/view/tutorial/IntroSlideShow.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/App.hpp"

namespace game {

using platform::display::Event;

namespace {

// The applicant who waits in the lobby for the tutorial's first hire.
constexpr const char* kTutorialApplicant = "1002";

}  // namespace

void Main::introStart() {
    if (introSlideShow) return;
    activateAppListeners();
    const double adStrip = AppSettings::isAdOn ? screens::PlayLayout::AD_HEIGHT : 0;
    const std::string ceoName = !player ? "" : player->ceoName.value_or("");
    const double resolution =
        IntroSlideShow::textResolution(Root::app ? Root::app->screenDpi() : 0, AppSettings::ratio);
    introSlideShow = platform::core::makeRef<IntroSlideShow>(
        AppSettings::width, playLayout.stageHeightNow(), adStrip,
        Root::SYS_TXT["INTRO_SLIDE_TEXT_0"],
        Root::SYS_TXT["INTRO_SLIDE_TEXT_1"] + ceoName + Root::SYS_TXT["INTRO_SLIDE_TEXT_2"],
        resolution, [this] { skipIntro(); });
    // With the intro up, the music is the intro's.
    sounds.bgmSoundPlay();
    addChild(introSlideShow);
    if (auto* onStage = stage() ? stage() : platform::display::Stage::current())
        introBackKey_ = platform::display::Subscription(
            *onStage, platform::display::KeyboardEvent::KEY_DOWN, [](Event& e) {
                auto* key = dynamic_cast<platform::display::KeyboardEvent*>(&e);
                if (key && key->keyCode() == platform::display::KeyboardEvent::BACK)
                    key->preventDefault();
            });
    introSlideShow->start();
}

void Main::skipIntro() {
    if (!introSlideShow) return;
    if (sounds.bgmSoundChannel) sounds.bgmSoundChannel->stop();
    introSlideShow->stop();
    freeIntroPicture();
    platform::anim::Juggler::removeEverywhere(introSlideShow.get());
    introSlideShow->removeFromParent(true);
    introSlideShow = nullptr;
    introBackKey_.cancel();
    sounds.bgmSoundPlay();

    if (applicants.keepApplicantIdArray.empty())
        applicants.keepApplicantIdArray.push_back(kTutorialApplicant);
    else
        applicants.keepApplicantIdArray[0] = kTutorialApplicant;
    auto& save = LocalSaveData::getData();
    save.setList("keepApplicantIdArray", nlohmann::json(applicants.keepApplicantIdArray));
    save.flush();

    tutorialDirector.startFirstSteps();
    activateListeners();
}

void Main::freeIntroPicture() {
    if (Root::assets) Root::assets->removeTexture(IntroSlideShow::PICTURE);
}

}  // namespace game
