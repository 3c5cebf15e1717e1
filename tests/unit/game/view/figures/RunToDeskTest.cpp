// A staff figure running to its desk: which way it runs, when it sits down, and the turn that
// keeps its picture in place.
#include <gtest/gtest.h>

#include "game/Main.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/view/figures/DeskGeometry.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "platform/display/Texture.hpp"

namespace {

using game::FigureMotion;
using platform::core::makeRef;

platform::core::Ref<platform::display::MovieClip> figure(double x, bool facingRight) {
    std::vector<platform::core::Ref<platform::display::Texture>> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(platform::display::Texture::fromTexture(
            platform::display::Texture::white(), {0, 0, 15, 18}));
    auto art = makeRef<platform::display::MovieClip>(frames, FigureMotion::WALK_FPS);
    art->setScale(FigureMotion::PIXEL_SCALE);
    if (!facingRight) art->setScaleX(-FigureMotion::PIXEL_SCALE);
    art->setX(x);
    return art;
}

struct RunCase {
    int32_t room;
    double x;
    bool facingRight;
    int frames;  // until it sits
    double arrivesAt;
    bool arrivesFacingRight;
};

TEST(RunToDesk, ArrivesByTheRulesOfItsSide) {
    // Room 1 aims for 78, room 2 for 223.
    for (const RunCase r : {
             RunCase{2, 212, true, 1, 215, true},    // right, above T - 13: sits at once
             RunCase{2, 210, true, 2, 216, true},    // right, at T - 13: one more step
             RunCase{2, 223, false, 1, 220, false},  // left, at T
             RunCase{2, 281, false, 1, 278, false},  // left, below T + 59
             RunCase{2, 282, false, 2, 276, false},  // left, at T + 59
             RunCase{2, 223, true, 12, 277, false},  // right at T: turns (+90) and runs back
             RunCase{1, 42, true, 9, 69, true},      // from the room's first place
             RunCase{1, 50, false, 37, 71, true},    // left below T: turns (-90) and runs right
         }) {
        SCOPED_TRACE(testing::Message() << r.room << " " << r.x << (r.facingRight ? " R" : " L"));
        auto art = figure(r.x, r.facingRight);
        const double target = game::DeskGeometry::room(r.room).runTarget;
        int frames = 0;
        bool arrived = false;
        while (!arrived && frames < 200) {
            arrived =
                FigureMotion::runToward(*art, target, game::screens::HomeFigures::STAFF_ART_WIDTH);
            ++frames;
            if (!arrived) {
                EXPECT_DOUBLE_EQ(art->fps(), FigureMotion::RUN_FPS);
            }
        }
        EXPECT_EQ(frames, r.frames);
        EXPECT_DOUBLE_EQ(art->x(), r.arrivesAt);
        EXPECT_EQ(FigureMotion::facesRight(*art), r.arrivesFacingRight);
        EXPECT_DOUBLE_EQ(art->fps(), FigureMotion::WALK_FPS);
    }
}

TEST(RunToDesk, ATurnKeepsThePictureWhereItWas) {
    auto art = figure(300, true);
    const double width = art->width();
    const double left = art->boundsInParent().x;
    FigureMotion::face(*art, false, width);
    EXPECT_DOUBLE_EQ(art->x(), 300 + width);
    EXPECT_DOUBLE_EQ(art->boundsInParent().x, left);
    FigureMotion::face(*art, false, width);
    EXPECT_DOUBLE_EQ(art->x(), 300 + width);
    FigureMotion::face(*art, true, width);
    EXPECT_DOUBLE_EQ(art->x(), 300);
    EXPECT_DOUBLE_EQ(art->boundsInParent().x, left);
}

}  // namespace
