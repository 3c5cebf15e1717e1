#pragma once
// A headless stage on the manual clock with the game's own pictures and sounds loaded from the
// build's asset folders into the root's asset store, the Korean font registered, and the local
// save in a fresh folder: what the shared screens' pieces need to run as in the game.
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/SoundMixer.hpp"
#include "platform/testing/Harness.hpp"

namespace sharedui {

using platform::display::Point;
using platform::display::TouchPhase;

class SaveFolder {
public:
    SaveFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tb-sharedui-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        platform::runtime::DataFolder::set(path_);
        game::LocalSaveData::reset();
    }
    ~SaveFolder() {
        game::LocalSaveData::reset();
        platform::runtime::DataFolder::reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

struct SharedUiScene {
    explicit SharedUiScene(std::initializer_list<const char*> folders = {"graphics", "ui_ko",
                                                                         "sound"},
                           double stageHeight = 960)
        : harness(stageHeight) {
        for (const char* folder : folders)
            assets.enqueue(std::filesystem::path(TB_BINARY_DIR) / "assets" / folder);
        assets.loadQueue(nullptr);
        while (assets.isLoading()) assets.step();
        game::Root::assets = &assets;
        game::AppSettings::sysLanguage = "ko";
        game::AppSettings::fontName = "ko";
        platform::display::FontRegistry::registerFont(
            "ko", std::string(TB_BINARY_DIR) + "/assets/fonts/NanumBarunGothic.ttf");
    }
    ~SharedUiScene() {
        game::Root::assets = nullptr;
        game::AppSettings::reset();
        platform::display::FontRegistry::reset();
    }

    void press(Point p) { stage().touch(TouchPhase::Began, p); }
    void move(Point p) { stage().touch(TouchPhase::Moved, p); }
    void release(Point p) { stage().touch(TouchPhase::Ended, p); }
    platform::display::Stage& stage() { return harness.stage(); }

    SaveFolder save;
    platform::testing::Harness harness;
    platform::runtime::SoundMixer mixer{harness.clock(),
                                        platform::runtime::SoundMixer::Output::Null};
    platform::runtime::AssetManager assets{mixer};
};

}  // namespace sharedui
