/*
 * Keeps one black quad that is put over the host's children, moved to the front or taken off.
 */
#include "game/screens/StaffBlocker.hpp"

#include "game/app/DesignStage.hpp"

namespace game::screens {

StaffBlocker::StaffBlocker(platform::display::Sprite& host, std::function<double()> stageHeight,
                           std::function<double()> top)
    : host_(host), stageHeight_(std::move(stageHeight)), top_(std::move(top)) {}

void StaffBlocker::lay() {
    // The quad is kept between uses: its height is set when it is made, its y at each lay.
    if (!quad_) {
        quad_ = platform::core::makeRef<platform::display::Quad>(kStageWidth,
                                                                 stageHeight_() - top_(), 0x000000);
        quad_->setName("staffBlockQuad");
    }
    quad_->setY(top_());
    host_.addChild(quad_);
}

void StaffBlocker::takeDown() {
    if (quad_) quad_->removeFromParent();
}

void StaffBlocker::raise() {
    // Adding it again moves it to the front; the parent check keeps a lowered blocker down.
    if (quad_ && quad_->parent()) host_.addChild(quad_);
}

bool StaffBlocker::isUp() const {
    return quad_ && quad_->stage();
}

}  // namespace game::screens
