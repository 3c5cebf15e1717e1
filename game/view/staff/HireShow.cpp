/*
 * Builds a still scene in the constructor alone: a black ground over the stage, the light, the
 * member's picture and the message. They are added from back to front, so the member stands before
 * the light.
 */
#include "game/view/staff/HireShow.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Image;

namespace {

constexpr double kPixelScale = 6;
constexpr double kLightX = 250;
constexpr double kStaffX = 286, kStaffY = 450;
constexpr double kMessageY = 680;

}  // namespace

HireShow::HireShow(const std::string& staffId, double stageHeight) {
    setName("hireShow");
    addChild(makeRef<platform::display::Quad>(kStageWidth, stageHeight, 0x000000));
    // The first name is made a std::string so that both tuples have one type, which the braced
    // list needs. Each name serves as texture and child name: staff id 12 gives "staff12_01".
    for (const auto& [name, x, y] : {std::tuple{std::string("hireStaffShow"), kLightX, 0.0},
                                     std::tuple{"staff" + staffId + "_01", kStaffX, kStaffY}}) {
        auto picture = makeRef<Image>(Root::texture(name));
        picture->setName(name);
        // Without smoothing the pixels keep hard edges at six times their size.
        picture->setSmoothing(false);
        picture->setScale(kPixelScale);
        picture->setPosition(x, y);
        picture->setTouchable(false);
        addChild(picture);
    }
    auto message = makeRef<platform::display::TextField>(
        kStageWidth, 50, Root::SYS_TXT["HIRE_COMPLETE"], AppSettings::fontName, 32, 0xFFFFFF);
    message->setName("hireCompleteText");
    message->setY(kMessageY);
    message->setTouchable(false);
    addChild(message);
}

}  // namespace game
