#pragma once
// One plot of the campus map: its area mark, the building on it (still, or animated for two
// landmarks), a progress bar while it is being built and a reward icon while its reward is
// due. A tap on it bubbles "onSelectedArea" (data: the building, or none), or "takeReward"
// (data: the building) while the icon shows. The screen sets its state and drives its
// countdowns; the plot itself reads no clock and sends no request.
#include <cstdint>
#include <optional>
#include <string>

#include "game/app/tables/CampusBuilding.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/ProgressBar.hpp"

namespace game {

class BuildingAreaObject : public platform::display::Sprite {
public:
    static constexpr const char* ON_SELECTED_AREA = "onSelectedArea";
    static constexpr const char* TAKE_REWARD = "takeReward";
    // How far a finger may stray outside the plot before its tap is cancelled.
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr double PICTURE_SCALE = 3.5;
    static constexpr double PICTURE_X = -10;
    // The pictures stand with their bottom edge this far below the plot's origin.
    static constexpr double PICTURE_BOTTOM = 70;
    static constexpr double LANDMARK_FPS = 8;

    // An empty plot with its mark shown.
    BuildingAreaObject();

    // The building on the plot; none for an empty or demolished plot.
    const std::optional<CampusBuilding>& data() const { return data_; }
    void setData(std::optional<CampusBuilding> record);
    // Shows the progress bar counting the construction, or hides it.
    void setOnConstruct(bool value);
    // The bar shows the seconds the construction has left at `timeStamp`.
    void refresh(int64_t timeStamp);
    // Build mode: an empty plot shows its mark.
    void setConstructionMode(bool value);
    // Decorations and old houses never show one.
    void toggleRewardIcon(bool value);

    int32_t areaId() const { return areaId_; }
    // Plot `v` of the map, named "campusPlot" and its number.
    void setAreaId(int32_t v) {
        areaId_ = v;
        setName("campusPlot" + std::to_string(v));
    }
    // -1 while the plot has no building.
    int32_t buildType() const { return buildType_; }
    int32_t grade() const { return grade_; }
    // A general building takes the picture and the duration of its new grade.
    void setGrade(int32_t v);
    int32_t status() const { return status_; }
    // Complete: an animated landmark starts moving.
    void setStatus(int32_t v);
    // Server seconds; 0 while no construction runs or its completion is being reported.
    int64_t startTime() const { return startTime_; }
    void setStartTime(int64_t v) { startTime_ = v; }
    // Server seconds; -1 while the reward is due or the building has none.
    int64_t rewardStartTime() const { return rewardStartTime_; }
    void setRewardStartTime(int64_t v) { rewardStartTime_ = v; }
    bool isSelected() const { return isSelected_; }
    // A selected building is dimmed.
    void setIsSelected(bool v);
    bool isConstructMode() const { return isConstructMode_; }
    bool isRewardCharged() const { return isRewardCharged_; }

    // Seconds the construction counts, by the building and its grade.
    int32_t requireTime() const { return requireTime_; }
    // Seconds the running construction still has at `now`; 0 or less once it is due.
    int64_t remainingTime(int64_t now) const;
    // The construction has run its time and its completion has not been reported yet.
    bool isConstructionDue(int64_t now) const;

    platform::display::Image* picture() const { return picture_.get(); }
    platform::ui::ProgressBar* progressBar() const { return bar_.get(); }
    platform::display::Image* rewardIcon() const { return icon_.get(); }
    platform::display::Image* areaMark() const { return mark_.get(); }

    // The plot's mark takes touches even while it is hidden.
    platform::display::DisplayObject* hitTest(platform::display::Point local) override;
    const char* kind() const override { return "BuildingAreaObject"; }

    // The picture of a building type at a grade: general buildings change with the grade, the
    // animated landmarks show their first frame.
    static std::string pictureName(int32_t btype, int32_t grade);
    static bool isAnimated(int32_t btype) { return btype == 207 || btype == 213; }

private:
    bool isGeneral() const;
    void placePicture();
    // The top of the picture's drawn pixels, in the plot's space.
    double pictureTop() const;
    void placeBar();
    void onTouch(const platform::display::TouchEvent& touch);

    int32_t areaId_ = 0;
    std::optional<CampusBuilding> data_;
    int32_t buildType_ = -1;
    int32_t grade_ = 0;
    int32_t status_ = 0;
    int64_t startTime_ = 0;
    int64_t rewardStartTime_ = 0;
    int32_t requireTime_ = 0;
    bool isConstructMode_ = false;
    bool isRewardCharged_ = false;
    bool isSelected_ = false;
    bool pressed_ = false;

    platform::core::Ref<platform::display::Image> mark_;
    platform::core::Ref<platform::display::Image> picture_;
    // The picture itself while it is one of the animated landmarks.
    platform::core::Ref<platform::display::MovieClip> animation_;
    platform::core::Ref<platform::ui::ProgressBar> bar_;
    platform::core::Ref<platform::display::Image> icon_;
};

}  // namespace game
