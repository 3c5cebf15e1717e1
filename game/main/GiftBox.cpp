// The lobby's gift box: it shows up now and then while a video can be shown (the tick decides,
// by the account's seeded roll that the server shares), and a tap offers a video whose end the
// server pays with a gift.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;

namespace {

constexpr double kPixelScale = 6;
constexpr double kBoxX = 470;
constexpr double kBoxBelowLobbyTop = 96;
constexpr double kShineFps = 5;
constexpr int32_t kGiftBoxQuestion = 160;

}  // namespace

void Main::createGiftBox() {
    if (!homeTower) return;
    const double top = TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + kBoxBelowLobbyTop;
    giftBoxBtn = makeRef<platform::display::Button>(Root::texture("gift"));
    giftBoxBtn->setName("giftBoxBtn");
    giftBoxBtn->setScale(kPixelScale);
    giftBoxBtn->setPosition(kBoxX, top);
    giftBoxBtn->setVisible(isGiftBoxOn);
    giftBoxBtn->addEventListener(Event::TRIGGERED, [this](Event& event) {
        event.stopPropagation();
        if (!isGiftBoxListening) return;
        giftOpenSoundPlay();
        alertQuestion(Root::SYS_TXT["AD_MOVIE_EXPLAIN"], kGiftBoxQuestion, 0, "", -1, [this] {
            isGiftBoxListening = false;
            if (playRewardedVideo("gift")) return;
            // No video after all: the player is told, and the box stays to be tried again.
            alert(Root::SYS_TXT["NOT_READY_AD"]);
            listenForGiftBox();
        });
    });

    giftShiningArt = nullptr;
    if (Root::assets) {
        auto frames = Root::assets->getTextures("giftShining_");
        if (!frames.empty()) {
            giftShiningArt = makeRef<platform::display::MovieClip>(std::move(frames), kShineFps);
            giftShiningArt->setName("giftShining");
            giftShiningArt->setScale(kPixelScale);
            giftShiningArt->setTouchable(false);
            const double boxWidth = giftBoxBtn->width();
            const double boxHeight = giftBoxBtn->height();
            giftShiningArt->setPosition(kBoxX + (boxWidth - giftShiningArt->width()) / 2,
                                        top + (boxHeight - giftShiningArt->height()) / 2);
            giftShiningArt->setVisible(isGiftBoxOn);
            if (isGiftBoxOn)
                giftShiningArt->play();
            else
                giftShiningArt->stop();
            if (auto* stage = platform::display::Stage::current())
                stage->juggler().add(giftShiningArt);
            homeTower->addChild(giftShiningArt);
        }
    }
    homeTower->addChild(giftBoxBtn);
    listenForGiftBox();
}

}  // namespace game
