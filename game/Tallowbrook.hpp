#pragma once
// The entry class: made once when the app launches. It fixes the design stage, shows the
// splash, restores the local save, chooses the edition, queues the asset folders and starts
// the display root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ext/Toast.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Http.hpp"

namespace game {

class Tallowbrook {
public:
    // What the device hands the app at launch.
    struct Launch {
        platform::display::Stage& stage;
        platform::runtime::App& app;
        platform::runtime::Http& http;
        platform::runtime::AssetManager& assets;
        // Where the asset folders and the pictures built into the app lie.
        std::filesystem::path assetFolders;
        std::filesystem::path builtinPictures;
    };

    static constexpr double DESIGN_WIDTH = kStageWidth;
    static constexpr std::string_view INTRO_FOLDER = "intro";

    // Runs the whole start-up; the title screen follows once the assets are in. Throws
    // std::invalid_argument when the game server would be reached unprotected.
    explicit Tallowbrook(Launch launch);
    // The app ends: its display tree goes with it.
    ~Tallowbrook();
    Tallowbrook(const Tallowbrook&) = delete;
    Tallowbrook& operator=(const Tallowbrook&) = delete;

    // Takes the splash away; the root calls it once the title screen is up.
    void removeLogo();

    Root& root() { return *root_; }
    bool isLogoShown() const { return splash_ != nullptr; }

    // The design stage's height for a screen, 640 units wide.
    static double designHeight(int screenWidth, int screenHeight);
    // The edition for a device language: a language without a text pack plays Korean.
    static std::string editionFor(std::string_view deviceLanguage);
    // The six folders of an edition, in loading order, from a fixed table.
    static std::vector<std::string> assetFolders(std::string_view language);
    // Where the asset folder of that name lies on this device.
    static std::filesystem::path assetFolder(std::string_view name);

private:
    void drawSplash(const std::filesystem::path& builtinFolder);
    void chooseLanguage(const std::string& deviceLanguage);

    platform::display::Stage& stage_;
    platform::core::Ref<Root> root_;
    platform::core::Ref<platform::display::Sprite> splash_;
    std::unique_ptr<platform::ext::Toast> toast_;
    double pixelHeight_ = 0;
};

}  // namespace game
