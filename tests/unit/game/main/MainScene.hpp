#pragma once
// The main object on a headless stage with the game's pictures and sounds, the device's app
// runtime on the manual clock, and a game-server client whose requests are kept for the test
// to answer. The main object is not started: the test gives it the state it needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/UrlVariables.hpp"
#include "tests/unit/game/net/RecordingTransport.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace mainscene {

template <typename TestMain = game::Main>
class MainScene : public ::testing::Test {
protected:
    MainScene() {
        game::ModalStack::reset();
        scene_.harness.onFrame([this](double) { app_.update(); });
        game::Root::app = &app_;
        game::Root::netManager = &client_;
        indicator_ = platform::core::makeRef<game::ProcessIndicator>();
        scene_.stage().addChild(indicator_);
        game::Root::loaderMC = indicator_.get();
        main_ = platform::core::makeRef<TestMain>();
        // Not started: no title screen comes.
        main_->removeEventListeners(platform::display::Event::ADDED_TO_STAGE);
        scene_.stage().addChild(main_);
        main_->playLayout.gamerScreenHeight = 1136 - 80 - game::screens::PlayLayout::AD_HEIGHT;
        main_->playLayout.topbarHeight = 106;
    }
    ~MainScene() override {
        main_->sounds.stopAllSounds();
        main_->webPageHost.closeWebView();
        main_->dialogs.removeAlert();
        game::ModalStack::closeAll();
        game::Root::netManager = nullptr;
        game::Root::loaderMC = nullptr;
        game::Root::app = nullptr;
        game::Session::reset();
        game::CacheSaveData::init();
    }

    void signIn() {
        game::LocalSaveData::gamerId("player1");
        game::Session::userData = game::UserData("player1", "secret1", 77, 3);
    }
    bool busy() const { return indicator_->visible(); }
    // The newest request's operation, as the last part of its address without ".php".
    std::string lastOperation() const {
        if (transport_.sent.empty()) return "";
        const std::string& url = transport_.sent.back().url;
        const auto slash = url.rfind('/');
        return url.substr(slash + 1, url.size() - slash - 1 - 4);
    }
    std::string lastField(const std::string& name) const {
        return transport_.sent.empty() ? "" : transport_.sent.back().form.value(name).value_or("");
    }
    void answerLast(const std::string& body) {
        transport_.answer(transport_.sent.size() - 1, body);
    }

    sharedui::SharedUiScene scene_{{"graphics", "ui_ko", "sound"}, 1136};
    platform::runtime::App app_{platform::runtime::AppConfig{}, scene_.harness.clock()};
    game::testing::RecordingTransport transport_;
    game::NetManager client_{transport_, scene_.harness.clock(),
                             game::NetSettings{"http://127.0.0.1:1/ko/", "http://127.0.0.1:1/ja/",
                                               "http://127.0.0.1:1", "ko", "1.5.02"},
                             game::NetHooks{[this] { return indicator_->claimWait(); },
                                            [this] { indicator_->setVisible(false); },
                                            [this] { main_->logOut(); },
                                            {},
                                            {}}};
    platform::core::Ref<game::ProcessIndicator> indicator_;
    platform::core::Ref<TestMain> main_;
};

}  // namespace mainscene
