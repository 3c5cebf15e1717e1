#pragma once
// The campus pieces over the title screen of a launched game, with its assets, texts and
// tables: a map of plots that the test puts in the states it needs, as the campus screen sets
// them from its plot list.
#include <filesystem>
#include <map>
#include <string>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/tables/CampusBuilding.hpp"
#include "game/campus/CampusData.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/campus/BuildingAreaObject.hpp"
#include "game/view/campus/ConstructList.hpp"
#include "game/view/campus/InfoDialog.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {

class TestCampus : public GameScene {
protected:
    ~TestCampus() override {
        game::InfoDialog::reset();
        game::ConstructList::reset();
        game::CampusData::reset();
        game::CacheSaveData::gamerData = nullptr;
    }

    // The game up to its sign-in, with the edition's font; a player of `level` for the
    // catalogue.
    void open(const std::string& language = "ja", int32_t level = 30) {
        launch(language);
        ASSERT_TRUE(runUntilTitle() && touchTitle());
        auto player = platform::core::makeRef<game::PlayerState>();
        player->gamerLevel = std::to_string(level);
        game::CacheSaveData::gamerData = player;
        map_ = platform::core::makeRef<platform::display::Sprite>();
        map_->setName("testCampus");
        map_->addChild(
            platform::core::makeRef<platform::display::Image>(game::Root::texture("campus_new")));
        harness().stage().addChild(map_);
    }

    static game::CampusBuilding building(int32_t btype) {
        return game::CampusBuilding::find(game::Root::xmlData->constructXML(), btype).value();
    }

    // A plot of the map in the order the load sets it: grade, times, status, then the building.
    game::BuildingAreaObject& plot(int32_t areaId, int32_t btype = -1, int32_t grade = 0,
                                   int32_t status = 0, int64_t start = 0, int64_t rewardStart = 0) {
        auto& slot = plots_[areaId];
        if (!slot) {
            slot = platform::core::makeRef<game::BuildingAreaObject>();
            slot->setConstructionMode(false);
            slot->setAreaId(areaId);
            const auto& area = game::CampusData::CONSTRUCT_AREA.at(static_cast<size_t>(areaId));
            slot->setPosition(area.x, area.y);
            map_->addChild(slot);
        }
        if (btype < 0) return *slot;
        slot->setGrade(grade);
        slot->setStartTime(start);
        slot->setRewardStartTime(rewardStart);
        slot->setStatus(status);
        slot->setData(building(btype));
        return *slot;
    }

    // A backdrop over the title screen, for screens that cover the map.
    void coverStage() {
        auto cover = platform::core::makeRef<platform::display::Quad>(
            640, harness().stage().stageHeight(), 0x202428);
        harness().stage().addChild(cover);
    }

    void screenshot(const std::string& name) {
        harness().frame();
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }

    platform::core::Ref<platform::display::Sprite> map_;
    std::map<int32_t, platform::core::Ref<game::BuildingAreaObject>> plots_;
};

}  // namespace scene
