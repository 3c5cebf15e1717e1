/*
 * Sets up what the game shares, loads the assets, creates Main and then drives everything frame by
 * frame. start() picks the edition, publishes the services through static pointers and queues the
 * assets; when their progress reaches 1, Main is made and added. The pointers are borrowed: the
 * objects belong to this root or to its caller, so they are cleared when the root goes. Each frame
 * steps the device, assets, HTTP, requests and busy indicator in that order.
 */
#include "game/Root.hpp"

#include <utility>

#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/EditionChoice.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/net/NetSettings.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/ImageLoader.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Quad;

namespace {

// The root constructed last; the static block layer calls go through it.
Root* current = nullptr;

}  // namespace

Root::Root(platform::runtime::App& device, platform::runtime::Http& http)
    : app_(device), http_(http), transport_(http) {
    setName("root");
    current = this;
    // Behind each modal pop-up the stage darkens.
    platform::ui::PopUpManager::setOverlayFactory([] {
        // Captures nothing of the root and reads the size anew for each overlay.
        auto overlay = makeRef<Quad>(AppSettings::width, AppSettings::height, 0x000000);
        overlay->setAlpha(POP_UP_OVERLAY_ALPHA);
        return platform::core::Ref<DisplayObject>(overlay);
    });
    addEventListener(Event::ENTER_FRAME, [this](Event&) { onEnterFrame(); });
}

Root::~Root() {
    // A newer root may have taken over already; clearing now would wipe the services it published.
    if (current != this) return;
    current = nullptr;
    clearServices();
}

void Root::clearServices() {
    assets = nullptr;
    netManager = nullptr;
    netTransport = nullptr;
    loaderMC = nullptr;
    xmlData = nullptr;
    app = nullptr;
    bannerAd = nullptr;
    adAnalyticsKit = nullptr;
    offerWallKit = nullptr;
}

// clearServices() leaves this lookup registered with ImageLoader, so it has to answer null once
// the store is gone.
platform::core::Ref<platform::display::Texture> Root::texture(const std::string& name) {
    return assets ? assets->getTexture(name) : nullptr;
}

void Root::showBusyIndicator(bool shown) {
    if (loaderMC) loaderMC->setVisible(shown);
}

bool Root::toggleBlockLayer() {
    return current && current->blockLayer_ && current->blockLayer_->visible();
}

void Root::toggleBlockLayer(bool shown) {
    if (current && current->blockLayer_) current->blockLayer_->setVisible(shown);
}

void Root::dispose() {
    // Both layers hang on the stage, not on this object, so the base class's dispose() would not
    // reach them.
    for (DisplayObject* layer : {static_cast<DisplayObject*>(blockLayer_.get()),
                                 static_cast<DisplayObject*>(indicator_.get())})
        if (layer) layer->removeFromParent(true);
    if (current == this) clearServices();
    Sprite::dispose();
}

void Root::start(platform::runtime::AssetManager& store, std::function<void()> callbackFunc) {
    setUpEdition();
    SYS_TXT = LanguagePack::of(AppSettings::sysLanguage);
    if (LocalSaveData::isAdOn() == "off") AppSettings::isAdOn = false;
    app = &app_;
    if (!AppSettings::isIOS) startAnalytics();
    if (auto* s = stage()) {
        banner_ = std::make_unique<platform::ext::BannerAd>(*s);
        bannerAd = banner_.get();
    }

    assets = &store;
    // List tiles take their pictures by name from the same store.
    platform::ui::ImageLoader::setTextureLookup(&Root::texture);
    // The hooks look up loaderMC and game_ when called, since both are still unset here; until
    // Main exists, the logout, reload and failure hooks do nothing.
    client_ =
        std::make_unique<NetManager>(transport_, app_.clock(), NetSettings::fromAppSettings(),
                                     NetHooks{[] { return loaderMC && loaderMC->claimWait(); },
                                              [] {
                                                  if (loaderMC) loaderMC->setVisible(false);
                                              },
                                              [this] {
                                                  if (game_) game_->logOut();
                                              },
                                              [this] {
                                                  if (game_) game_->reloadGameState();
                                              },
                                              [this] {
                                                  if (game_) game_->dialogs.alertRequestFailed();
                                              }});
    netManager = client_.get();
    netTransport = &transport_;
    removeSplash_ = std::move(callbackFunc);

    blockLayer_ = makeRef<Quad>(AppSettings::width, AppSettings::height, BLOCK_LAYER_COLOR);
    blockLayer_->setName("blockLayer");
    blockLayer_->setAlpha(BLOCK_LAYER_ALPHA);
    blockLayer_->setVisible(false);
    // On the stage itself the layer lies above the whole root; the busy indicator is added later
    // and so lies above the layer.
    if (auto* s = stage()) s->addChild(blockLayer_);

    // Comes last because a finished load creates Main, whose constructor reads the services set
    // above.
    loadAssets();
}

void Root::startAnalytics() {
    // The game runs on without the kit. It is told nothing of the player beyond the pseudonymous
    // id of each load.
    auto* s = stage();
    if (!s) return;
    try {
        analytics_ = std::make_unique<platform::ext::AdAnalytics>(*s, app_.clock());
        analytics_->startSession();
        // One object serves as both kits. The pointers are set only after the session has started,
        // so a throw leaves neither pointing at the object that the handler destroys.
        adAnalyticsKit = offerWallKit = analytics_.get();
    } catch (const std::exception&) {
        analytics_.reset();
    }
}

void Root::setUpEdition() {
    tables_ = chooseEdition(AppSettings::sysLanguage);
    xmlData = tables_.get();
    // Only "ja" takes the Japanese floor count; any other language falls to TOWER_FLOORS_KO.
    GameSetting::MAX_AVAIL_FLOOR = AppSettings::sysLanguage == "ja" ? GameSetting::TOWER_FLOORS_JA
                                                                    : GameSetting::TOWER_FLOORS_KO;
    const AppSettings::CommunityLinks& links =
        AppSettings::communityLinksFor(AppSettings::sysLanguage);
    AppSettings::TUTOR_URL = links.tutor;
    AppSettings::CAFE_NOTICE_URL = links.notice;
    AppSettings::CAFE_URL = links.home;
}

void Root::loadAssets() {
    if (assetsRequested_) return;
    assetsRequested_ = true;
    assets->loadQueue([this](double ratio) { onAssetProgress(ratio); });
}

void Root::onAssetProgress(double ratio) {
    // A ratio of 0.4 returns here; 1 goes on, and a repeated 1 is stopped by game_.
    if (ratio < 1 || game_) return;
    // Must precede Main, which copies Root::loaderMC in its constructor and would otherwise keep
    // null.
    createProccessIndicator();
    game_ = makeRef<Main>();
    addChild(game_);
    if (auto* s = stage())
        s->setColor(NetManager::rootURL().size() > 7 && NetManager::rootURL()[7] == '1'
                        ? LOCAL_SERVER_BACKGROUND
                        : BACKGROUND);
    // Emptied before it is called, so the callback cannot run twice.
    if (removeSplash_) std::exchange(removeSplash_, nullptr)();
}

void Root::createProccessIndicator() {
    indicator_ = makeRef<ProcessIndicator>();
    loaderMC = indicator_.get();
    if (auto* s = stage()) s->addChild(indicator_);
    indicator_->setPosition((AppSettings::width - indicator_->clipWidth()) / 2,
                            LOADER_Y_RATIO * AppSettings::height);
}

// Frames can arrive before start() has run, hence the null checks; http_ is there from
// construction.
void Root::onEnterFrame() {
    app_.update();
    if (assets) assets->step();
    http_.poll();
    if (client_) client_->update();
    if (indicator_) indicator_->forgetUnclaimedWaits();
}

}  // namespace game
