/*
 * Draws one plot of the campus and turns touches on it into events. An empty plot shows a ground
 * mark; a record given to setData replaces it with a picture standing on a fixed bottom line, plus
 * a hidden construction bar. Grade, status and selection are stored even while the plot is empty,
 * and setData applies them to the picture it makes. The bar and the reward icon are placed from
 * the picture's drawn top, so the picture has to be placed first. A completed tap asks for the
 * reward if one is waiting, and otherwise selects the plot.
 */
#include "game/view/campus/BuildingAreaObject.hpp"

#include <algorithm>
#include <any>
#include <string>

#include "game/Root.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "platform/display/DrawnBounds.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Image;
using platform::display::MovieClip;
using platform::display::Point;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::ui::ProgressBar;

namespace {

constexpr double kBarWidth = 80;
constexpr double kBarHeight = 15;
constexpr double kBarPadding = 4;
constexpr double kBarX = -5;
constexpr double kBarAbovePicture = 20;
constexpr double kBarAlpha = 0.7;
constexpr double kIconScale = 1.2;
constexpr double kIconAbovePicture = 50;
constexpr double kSelectedAlpha = 0.6;

// Grades 0 and 1 share the first picture, 2 and 3 the second, and 4 upwards the third.
const char* gradeSuffix(int32_t grade) {
    if (grade >= 4) return "_2";
    if (grade >= 2) return "_1";
    return "_0";
}

const char* rewardIconName(const CampusBuilding& building) {
    switch (CampusRules::rewardKind(building.reward)) {
        case CampusRules::RewardKind::Money:
            return "campus_money";
        case CampusRules::RewardKind::Fame:
            return "campus_fame";
        default:
            return "campus_exp";
    }
}

// Smoothing is off so that the enlarged pixels keep hard edges.
Ref<Image> pixelArt(Ref<Image> art, const std::string& name) {
    art->setName(name);
    art->setScale(BuildingAreaObject::PICTURE_SCALE);
    art->setSmoothing(false);
    return art;
}

}  // namespace

BuildingAreaObject::BuildingAreaObject() {
    mark_ = pixelArt(makeRef<Image>(Root::texture("campus_area")), "campus_area");
    mark_->setPosition(PICTURE_X, PICTURE_BOTTOM - mark_->height());
    addChild(mark_);
    addEventListener(TouchEvent::TOUCH, [this](platform::display::Event& event) {
        onTouch(static_cast<const TouchEvent&>(event));
    });
}

// Only a general building's picture follows its grade: at grade 3 the name ends in "_1". For an
// animated type the "_0" is its first frame, which also serves as the still picture when no clip
// can be made.
std::string BuildingAreaObject::pictureName(int32_t btype, int32_t grade) {
    const std::string name = "campus_t" + std::to_string(btype);
    if (CampusRules::kindOf(btype) == CampusRules::BUILDING) return name + gradeSuffix(grade);
    if (isAnimated(btype)) return name + "_0";
    return name;
}

bool BuildingAreaObject::isGeneral() const {
    return data_ && CampusRules::kindOf(data_->btype) == CampusRules::BUILDING;
}

// Replaces the plot's record, or empties the plot when there is none. The construction time and
// the picture come from the grade and status held at this moment.
void BuildingAreaObject::setData(std::optional<CampusBuilding> record) {
    if (picture_) picture_->removeFromParent(true);
    picture_ = nullptr;
    animation_ = nullptr;
    data_ = std::move(record);
    if (!data_) {
        buildType_ = -1;
        mark_->setVisible(status_ != CampusRules::DEMOLISHED);
        return;
    }
    buildType_ = data_->btype;
    requireTime_ = CampusRules::constructionDuration(*data_, grade_);
    mark_->setVisible(false);

    const int32_t btype = data_->btype;
    if (isAnimated(btype) && Root::assets) {
        auto frames = Root::assets->getTextures("campus_t" + std::to_string(btype) + "_");
        if (!frames.empty()) {
            animation_ = makeRef<MovieClip>(std::move(frames), LANDMARK_FPS);
            if (auto* stage = platform::display::Stage::current()) stage->juggler().add(animation_);
            // The clip runs only on a finished building; setStatus starts it if completion comes
            // later.
            if (status_ == CampusRules::COMPLETED_CONSTRUCT)
                animation_->play();
            else
                animation_->stop();
            // Both refs now hold the same object: picture_ for placing and tinting, animation_ for
            // playing.
            picture_ = pixelArt(animation_, pictureName(btype, grade_));
        }
    }
    if (!picture_) {
        const std::string name = pictureName(btype, grade_);
        picture_ = pixelArt(makeRef<Image>(Root::texture(name)), name);
    }
    picture_->setAlpha(isSelected_ ? kSelectedAlpha : 1);
    // The picture goes straight above the mark and the bar straight above the picture, which keeps
    // both under children added later at the end, such as the reward icon.
    addChildAt(picture_, getChildIndex(mark_.get()) + 1);
    placePicture();

    if (bar_) bar_->removeFromParent(true);
    bar_ = makeRef<ProgressBar>(kBarWidth, kBarHeight);
    bar_->setName("campusProgressBar");
    bar_->setBackgroundSkin(makeRef<Image>(Root::texture("projectGageBackImg")));
    bar_->setFillSkin(makeRef<Image>(Root::texture("projectRedGage")));
    bar_->setPadding(kBarPadding);
    bar_->setAlpha(kBarAlpha);
    // A new bar starts hidden, so setOnConstruct has to be called again after a new record.
    bar_->setVisible(false);
    bar_->setTouchable(false);
    addChildAt(bar_, getChildIndex(picture_.get()) + 1);
    placeBar();
}

void BuildingAreaObject::placePicture() {
    // Pictures differ in height, so the top is worked out from the bottom line; a taller one grows
    // upwards.
    picture_->setPosition(PICTURE_X, PICTURE_BOTTOM - picture_->height());
}

// Skips the empty rows at the top of the texture, so that the bar and icon sit close to the
// drawing. With 10 empty rows and a scale of 2, the result is 20 below the picture's own y.
double BuildingAreaObject::pictureTop() const {
    if (!picture_) return PICTURE_BOTTOM;
    const double drawnTop =
        picture_->texture() ? platform::display::drawnBounds(*picture_->texture()).y : 0;
    return picture_->y() + drawnTop * picture_->scaleY();
}

void BuildingAreaObject::placeBar() {
    if (bar_) bar_->setPosition(kBarX, pictureTop() - kBarAbovePicture);
}

// The maximum is read only here, so a grade that changes the construction time needs another call.
// Without a record there has been no bar yet, and the call does nothing.
void BuildingAreaObject::setOnConstruct(bool value) {
    if (!bar_) return;
    if (value) bar_->setMaximum(requireTime_);
    bar_->setVisible(value);
}

void BuildingAreaObject::refresh(int64_t timeStamp) {
    // The value is the time left, not the time spent, so the bar shrinks as the work nears its
    // end.
    if (bar_ && bar_->visible()) bar_->setValue(static_cast<double>(remainingTime(timeStamp)));
}

int64_t BuildingAreaObject::remainingTime(int64_t now) const {
    return CampusRules::remainingTime(requireTime_, startTime_, now);
}

bool BuildingAreaObject::isConstructionDue(int64_t now) const {
    // A start time of 0 counts as not started and is never due.
    return status_ == CampusRules::ON_CONSTRUCT && startTime_ > 0 && remainingTime(now) <= 0;
}

void BuildingAreaObject::setConstructionMode(bool value) {
    isConstructMode_ = value;
    // A plot with a picture keeps its mark hidden in either mode.
    mark_->setVisible(value && !picture_);
}

// Repeating the same value changes nothing, because the icon's presence is tested too. Types above
// 300 and empty plots get no icon. The flag set here decides which event a tap sends.
void BuildingAreaObject::toggleRewardIcon(bool value) {
    if (buildType_ > 300 || !data_) return;
    if (value && !icon_) {
        isRewardCharged_ = true;
        const char* name = rewardIconName(*data_);
        icon_ = makeRef<Image>(Root::texture(name));
        icon_->setName(name);
        icon_->setScale(kIconScale);
        icon_->setTouchable(false);
        const double middle = picture_ ? picture_->x() + picture_->width() / 2 : 0;
        // The width is read after scaling, so the icon is centred as drawn: over a middle of 50,
        // an icon 40 wide starts at 30.
        icon_->setPosition(middle - icon_->width() / 2, pictureTop() - kIconAbovePicture);
        addChild(icon_);
    } else if (!value && icon_) {
        isRewardCharged_ = false;
        icon_->removeFromParent(true);
        icon_ = nullptr;
    }
}

void BuildingAreaObject::setGrade(int32_t v) {
    grade_ = std::clamp(v, 0, CampusRules::MAX_GRADE);
    // Past this test there is a record, and with it a picture, so neither needs a null check
    // below.
    if (!isGeneral()) return;
    requireTime_ = CampusRules::constructionDuration(*data_, grade_);
    const std::string name = pictureName(data_->btype, grade_);
    picture_->setTexture(Root::texture(name));
    // The new texture may have another size, and both placements below depend on the picture's
    // height.
    picture_->readjustSize();
    picture_->setName(name);
    placePicture();
    placeBar();
}

void BuildingAreaObject::setStatus(int32_t v) {
    status_ = v;
    if (status_ == CampusRules::COMPLETED_CONSTRUCT && animation_) animation_->play();
}

void BuildingAreaObject::setIsSelected(bool v) {
    isSelected_ = v;
    if (picture_) picture_->setAlpha(v ? kSelectedAlpha : 1);
}

// Answers with the plot itself rather than a child, so the plot is touched as one piece. The
// mark's box counts even while the mark is hidden, which keeps the ground around a small picture
// touchable.
platform::display::DisplayObject* BuildingAreaObject::hitTest(Point local) {
    if (!visible() || !touchable() || alpha() <= 0) return nullptr;
    if (Sprite::hitTest(local) || mark_->boundsInParent().contains(local)) return this;
    return nullptr;
}

void BuildingAreaObject::onTouch(const TouchEvent& touch) {
    switch (touch.phase()) {
        case TouchPhase::Began:
            pressed_ = true;
            break;
        case TouchPhase::Moved: {
            if (!pressed_) break;
            // Measured anew on each move and in stage coordinates, like the touch point, so it
            // stays right if the campus itself is moving. Once the finger strays too far the tap
            // is lost, and coming back does not restore it.
            const auto box = bounds(stage());
            const Point at = touch.globalPoint();
            if (at.x < box.x - MAX_DRAG_DIST || at.y < box.y - MAX_DRAG_DIST ||
                at.x > box.right() + MAX_DRAG_DIST || at.y > box.bottom() + MAX_DRAG_DIST)
                pressed_ = false;
            break;
        }
        case TouchPhase::Ended: {
            if (!pressed_) break;
            pressed_ = false;
            // Holds the plot alive in case a listener removes it during the dispatch.
            Ref<BuildingAreaObject> self(this);
            // The reward's flag is not cleared here; that happens when toggleRewardIcon is called
            // with false. An empty plot sends an empty any, which listeners must check for.
            if (isRewardCharged_ && data_)
                dispatchEventWith(TAKE_REWARD, true, std::any(*data_));
            else
                dispatchEventWith(ON_SELECTED_AREA, true, data_ ? std::any(*data_) : std::any());
            break;
        }
        case TouchPhase::Cancelled:
            pressed_ = false;
            break;
    }
}

}  // namespace game
