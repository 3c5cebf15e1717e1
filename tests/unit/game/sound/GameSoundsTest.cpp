/*
 * Starts the game's loops and effects and checks how loud they run as the switches change. The
 * fixture gives GameSounds three callbacks that read its flags, so a test changes a switch by
 * writing a flag and then calling the method that should look at it again. loops() turns the
 * channels into numbers in which 0 is a loop running silently and -1 one that is not playing.
 */
#include "game/sound/GameSounds.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::GameSounds;
using game::LocalSaveData;

class GameSoundsTest : public ::testing::Test {
protected:
    void SetUp() override { LocalSaveData::isEffectOn(true); }
    void TearDown() override { sounds_.stopAllSounds(); }

    // The loops' volumes: music, clatter, street noise; -1 where none plays.
    std::vector<double> loops() const {
        auto volume = [](const GameSounds::EffectChannel& c) {
            return c && c->playing() ? c->volume() : -1;
        };
        return {volume(sounds_.bgmSoundChannel), volume(sounds_.keyboardSoundChannel),
                volume(sounds_.citySoundChannel)};
    }

    // The scene and the flags are declared before sounds_, so they exist when it is built and are
    // still there when it is destroyed.
    sharedui::SharedUiScene scene_{{"sound"}, 1280};
    bool bgmOn_ = true, effectOn_ = true, intro_ = false;
    GameSounds sounds_{
        {[this] { return bgmOn_; }, [this] { return effectOn_; }, [this] { return intro_; }}};
};

TEST_F(GameSoundsTest, LoopsFollowTheSwitchesAsTheyStandAtEachCall) {
    struct Case {
        bool bgm, effects, intro;
        const char* music;
        // Music, clatter with three seated, after the music switch flipped.
        double musicVolume, clatter, flipped;
    };
    // In the first row the music starts at 0.5 and drops to 0 when its switch is flipped. In the
    // intro row it stays at 0.5 either way.
    const Case cases[] = {
        {true, true, false, "BgmSoundLink", 0.5, 0.5, 0},
        {false, true, false, "BgmSoundLink", 0, 0.5, 0.5},
        {true, false, false, "BgmSoundLink", 0.5, 0, 0},
        {false, false, false, "BgmSoundLink", 0, 0, 0.5},
        // The intro's music is heard whatever the switch says.
        {false, false, true, "IntroSoundLink", 0.5, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bgm ? "music" : "no music") + (c.effects ? " effects" : "") +
                     (c.intro ? " intro" : ""));
        bgmOn_ = c.bgm, effectOn_ = c.effects, intro_ = c.intro;
        sounds_.bgmSoundPlay();
        sounds_.keyboardSoundPlay();
        ASSERT_TRUE(sounds_.bgmSound);
        EXPECT_EQ(sounds_.bgmSound->name(), c.music);
        // The clatter loop already runs but is silent until a number of seated people is given.
        EXPECT_EQ(loops(), (std::vector<double>{c.musicVolume, 0, -1}));

        sounds_.applyKeyboardVolume(3);
        EXPECT_EQ(loops()[1], c.clatter);
        EXPECT_EQ(sounds_.keyboardSoundTransform, c.clatter);
        sounds_.applyKeyboardVolume(0);
        EXPECT_EQ(loops()[1], 0);

        bgmOn_ = !c.bgm;
        sounds_.applyBgmSwitch();
        EXPECT_EQ(loops()[0], c.flipped);

        // The street noise plays at 0.5 even in the rows with effects off, and stopLoops leaves it
        // running; stopAllSounds is what ends it.
        sounds_.citySoundPlay();
        EXPECT_EQ(loops()[2], 0.5);
        sounds_.stopLoops();
        EXPECT_EQ(loops(), (std::vector<double>{-1, -1, 0.5}));
        sounds_.stopAllSounds();
        EXPECT_EQ(loops(), (std::vector<double>{-1, -1, -1}));
    }
}

TEST_F(GameSoundsTest, EffectsOnlyWhileTheSwitchIsOn) {
    // The second true shows that effects come back after the switch was off.
    for (bool on : {true, false, true}) {
        effectOn_ = on;
        EXPECT_EQ(static_cast<bool>(sounds_.buttonSoundPlay()), on);
        EXPECT_EQ(static_cast<bool>(sounds_.playEffect("GageSoundLink")), on);
    }
}

}  // namespace
