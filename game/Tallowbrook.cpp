/*
 * Brings the game up inside one constructor and takes it down in the destructor. The screen size
 * becomes a design stage of fixed width plus a ratio in the shared settings; the splash, the
 * language choice, the asset queue and the display root then build on these in that order. The
 * install folder is kept once per process, because the static path lookup has no instance to ask.
 * Start-up ends later, when the root calls back to have the splash removed.
 */
#include "game/Tallowbrook.hpp"
#include "game/utils/EmbedAssets.hpp"

#include <array>
#include <cmath>

#include "game/app/AppSettings.hpp"
#include "game/app/LanguagePack.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/utils/DeviceInfo.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/ext/ToastMessage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::Texture;
using platform::ext::ToastMessage;

namespace {

// The folders of each edition. Names never come from saved text.
struct EditionFolders {
    std::string_view language;
    std::array<std::string_view, 6> folders;
};
// Row order matters: assetFolders takes row 1 for "ja" and row 0 for anything else, so a saved
// language only picks a row and never becomes part of a path.
constexpr std::array<EditionFolders, 2> kEditionFolders{{
    {"ko", {"fonts", "graphics", "graphics_ko", "intro", "sound", "ui_ko"}},
    {"ja", {"fonts", "graphics", "graphics_ja", "intro", "sound", "ui_ja"}},
}};

std::filesystem::path& installFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

Tallowbrook::Tallowbrook(Launch launch) : stage_(launch.stage) {
    installFolder() = launch.assetFolders;
    platform::runtime::App& app = launch.app;
    // The lower bound of 1 keeps designHeight from dividing by zero.
    const int screenWidth = std::max(1, app.screenWidth());
    const int screenHeight = std::max(1, app.screenHeight());
    const double height = designHeight(screenWidth, screenHeight);
    AppSettings::ratio = screenWidth / DESIGN_WIDTH;
    AppSettings::width = static_cast<int32_t>(DESIGN_WIDTH);
    AppSettings::height = static_cast<int32_t>(height);
    pixelHeight_ = screenHeight;
    stage_.setStageSize(DESIGN_WIDTH, height);

    EmbedAssets::setFolder(launch.builtinPictures);
    // Needs the ratio and pixelHeight_ set above.
    drawSplash(launch.builtinPictures);

    // Comes before chooseLanguage, which reads the same save and may write to it, so the clear
    // can't follow that write.
    if (!LocalSaveData::gamerId()) LocalSaveData::clear();
    chooseLanguage(app.language());
    AppSettings::fontName = AppSettings::sysLanguage;

    for (const std::string& folder : assetFolders(AppSettings::sysLanguage))
        launch.assets.enqueue(assetFolder(folder));

    const std::string maker = app.manufacturer();
    AppSettings::isIOS = maker.find("iOS") != std::string::npos;
    DeviceInfo::useDescriptor([&app] {
        return DeviceInfo::Descriptor{app.version(), app.applicationId()};
    });
    // The toast is made on the first request and then reused. The lambda holds this instance and
    // the app, hence the reset in the destructor.
    ToastMessage::useDevice(maker, [this, &app]() -> platform::ext::Toast& {
        if (!toast_) toast_ = std::make_unique<platform::ext::Toast>(stage_, app.timers());
        return *toast_;
    });

    root_ = makeRef<Root>(app, launch.http);
    // Index 0 puts the root beneath the splash, which is already on the stage.
    stage_.addChildAt(root_, 0);
    root_->start(launch.assets, [this] { removeLogo(); });
    // The splash lies above everything the engine draws until it goes.
    if (splash_) stage_.setChildIndex(splash_.get(), stage_.numChildren() - 1);
}

Tallowbrook::~Tallowbrook() {
    removeLogo();
    ToastMessage::reset();
    DeviceInfo::reset();
    if (root_) root_->removeFromParent(true);
}

double Tallowbrook::designHeight(int screenWidth, int screenHeight) {
    // DESIGN_WIDTH is a double, so the fraction survives: a 1080 by 1920 screen gives 1920 * (640
    // / 1080), about 1137.78.
    return screenHeight * (DESIGN_WIDTH / screenWidth);
}

std::string Tallowbrook::editionFor(std::string_view deviceLanguage) {
    return LanguagePack::TEXT().contains(deviceLanguage) ? std::string(deviceLanguage) : "ko";
}

std::vector<std::string> Tallowbrook::assetFolders(std::string_view language) {
    const EditionFolders& edition = language == "ja" ? kEditionFolders[1] : kEditionFolders[0];
    return {edition.folders.begin(), edition.folders.end()};
}

std::filesystem::path Tallowbrook::assetFolder(std::string_view name) {
    return installFolder() / name;
}

void Tallowbrook::chooseLanguage(const std::string& deviceLanguage) {
    // A saved language wins over the device's. Without one, the choice is stored, so a later
    // change of device language doesn't switch the edition while the save lasts.
    if (auto saved = LocalSaveData::language()) {
        AppSettings::sysLanguage = *saved;
        return;
    }
    AppSettings::sysLanguage = editionFor(deviceLanguage);
    LocalSaveData::language(AppSettings::sysLanguage);
}

void Tallowbrook::drawSplash(const std::filesystem::path& builtinFolder) {
    splash_ = makeRef<Sprite>();
    splash_->setName("splash");
    splash_->setTouchable(false);
    const double ratio = AppSettings::ratio;
    auto place = [&](const char* name, auto top) {
        auto picture = makeRef<Image>(Texture::fromFile((builtinFolder / name).string() + ".png"));
        picture->setName(name);
        picture->setSmoothing(true);
        // Placed in screen pixels, as the native layer does, then seen in design units.
        const double pictureHeight = picture->height() * ratio;
        // With a ratio of 1.6875 and 1920 pixels of height, a picture 200 units high covers 337.5
        // pixels; centred, its top is floor(791.25) = 791 pixels, or about 468.7 units.
        picture->setPosition(0, top(pictureHeight) / ratio);
        splash_->addChild(picture);
    };
    place("logo_center", [&](double h) { return std::floor((pixelHeight_ - h) / 2); });
    place("logo_bottom", [&](double h) { return pixelHeight_ - h; });
    stage_.addChild(splash_);
}

void Tallowbrook::removeLogo() {
    // Both the root's callback and the destructor come here, so a second call must do nothing.
    if (!splash_) return;
    splash_->removeFromParent(true);
    splash_ = nullptr;
}

}  // namespace game
