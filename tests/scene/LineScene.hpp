#pragma once
// A scene with a bad line between the game and its server: a test drops or holds the
// requests of an operation and lets the game's wait for them run out.
#include <string>

#include "game/Main.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/Home.hpp"
#include "tests/scene/GameScene.hpp"
#include "tests/scene/ServerLine.hpp"

namespace scene {

template <typename Scene = GameScene>
class OnBadLine : public Scene {
protected:
    using Fault = ServerLine::Fault;

    OnBadLine() {
        this->serverOrigin_ = line_.origin();
        this->answersHeldBack_ = true;
    }
    // The game goes before the line that its requests are still out on.
    ~OnBadLine() override { this->quit(); }

    // The game's wait for an answer runs out, and the frames after it run.
    bool outwait() {
        this->harness().clock().advance(game::NetManager::TIME_OUT_SECONDS);
        return this->runUntil([this] { return !this->busy(); });
    }
    // The line fails the request just sent; a held one is waited out.
    bool meet(Fault fault) {
        if (fault == Fault::Drop) return this->runUntil([this] { return !this->busy(); });
        return this->runUntil([this] { return line_.held() > 0; }) && outwait();
    }
    // After a reload, home or the floor view stands again and nothing is out.
    bool reloaded() {
        return this->runUntil([this] {
            game::Main* m = this->main();
            return !this->busy() && m && (m->home->homeTower || m->floorRoom->floorView);
        });
    }
    std::string mainAlert() {
        game::Main* m = this->main();
        return m && m->dialogs.alertText ? m->dialogs.alertText->text() : "";
    }

    ServerLine line_{[this] { return this->localServer().port(); }};
};

using LineScene = OnBadLine<>;

}  // namespace scene
