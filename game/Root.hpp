#pragma once
// The root of the display tree and the game's service locator: the edition's texts and tables,
// the asset store, the game-server client, the busy indicator and the block layer. The one
// instance lives for the whole process; what `start` fixes never changes afterwards.
#include <functional>
#include <memory>

#include "game/app/LanguagePack.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/HttpTransport.hpp"
#include "game/net/NetManager.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "platform/ext/BannerAd.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Http.hpp"

namespace game {

class Main;
class ProcessIndicator;

class Root : public platform::display::Sprite {
public:
    static constexpr uint32_t BLOCK_LAYER_COLOR = 0x000000;
    static constexpr double BLOCK_LAYER_ALPHA = 0.5;
    static constexpr double POP_UP_OVERLAY_ALPHA = 0.8;
    static constexpr double LOADER_Y_RATIO = 0.45;
    static constexpr uint32_t LOCAL_SERVER_BACKGROUND = 0xD0D0D0;
    static constexpr uint32_t BACKGROUND = 0x030303;

    // The game's requests go out over `http`, timed by the app's clock; both outlive the root.
    Root(platform::runtime::App& app, platform::runtime::Http& http);
    ~Root() override;

    // Sets up the edition and the services, lays the block layer over the stage and starts
    // loading the queued assets; `callbackFunc` removes the splash once the title screen is up.
    // Throws std::invalid_argument when the game server would be reached unprotected.
    void start(platform::runtime::AssetManager& assets, std::function<void()> callbackFunc);

    // The game core, once the assets are in.
    Main* game() const { return game_.get(); }

    static inline LanguagePack::Pack SYS_TXT;
    static inline platform::runtime::AssetManager* assets = nullptr;
    static inline NetManager* netManager = nullptr;
    // The game-server client's transport; the title screen signs in and up over it.
    static inline NetTransport* netTransport = nullptr;
    static inline ProcessIndicator* loaderMC = nullptr;
    // A picture of the loaded atlases by name; none before the assets are loaded.
    static platform::core::Ref<platform::display::Texture> texture(const std::string& name);
    // Opens (true) or closes (false) one wait of the busy indicator, while there is one.
    static void showBusyIndicator(bool shown);
    static inline const IXmlData* xmlData = nullptr;
    // The device: its links outside, its banner ads and, on Android, its analytics kit with
    // the offer wall (absent when the kit failed).
    static inline platform::runtime::App* app = nullptr;
    static inline platform::ext::BannerAd* bannerAd = nullptr;
    static inline platform::ext::AdAnalytics* adAnalyticsKit = nullptr;
    static inline platform::ext::AdAnalytics* offerWallKit = nullptr;
    static bool toggleBlockLayer();
    static void toggleBlockLayer(bool shown);

    // Also takes the block layer and the busy indicator off the stage.
    void dispose() override;
    const char* kind() const override { return "Root"; }

private:
    void setUpEdition();
    void startAnalytics();
    static void clearServices();
    void loadAssets();
    void onAssetProgress(double ratio);
    void createProccessIndicator();
    void onEnterFrame();

    platform::runtime::App& app_;
    platform::runtime::Http& http_;
    HttpTransport transport_;
    std::unique_ptr<IXmlData> tables_;
    std::unique_ptr<NetManager> client_;
    std::unique_ptr<platform::ext::BannerAd> banner_;
    std::unique_ptr<platform::ext::AdAnalytics> analytics_;
    platform::core::Ref<platform::display::Quad> blockLayer_;
    platform::core::Ref<ProcessIndicator> indicator_;
    platform::core::Ref<Main> game_;
    std::function<void()> removeSplash_;
    bool assetsRequested_ = false;
};

}  // namespace game
