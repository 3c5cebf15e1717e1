/*
 * Plays the game's effects on a mixer without output and a manual clock, and checks how the saved
 * effect switch governs them. Each play call gives a channel when the switch is on and an empty
 * one when it is off or was never set. The switch is looked at when an effect starts, so a channel
 * already sounding keeps playing.
 */
#include "game/utils/SoundManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::LocalSaveData;
using game::SoundManager;

// Pairs a play function with the asset it should sound, so one loop can test all the effects
// alike.
struct Effect {
    const char* assetName;
    std::function<SoundManager::Channel()> play;
};

const std::vector<Effect> kEffects = {
    {"ButtonSoundLink", SoundManager::buttonSoundPlay},
    {"PayBillSoundLink", SoundManager::payBillSoundPlay},
    {"CoinSoundLink", SoundManager::coinSoundPlay},
    {"BuildSoundLink", SoundManager::buildSoundPlay},
    {"StructureSoundLink", SoundManager::stuctureSoundPlay},
};

class SoundManagerTest : public ::testing::Test {
protected:
    // Made anew for each test together with a fresh save folder, so every test starts with the
    // switch never set.
    sharedui::SharedUiScene scene{{"sound"}};
};

TEST_F(SoundManagerTest, EachEffectSoundsOnceFromItsStartAtFullVolume) {
    // Needed first, because a switch that was never set counts as off.
    LocalSaveData::isEffectOn(true);
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.assetName);
        ASSERT_TRUE(scene.assets.hasSound(effect.assetName));
        SoundManager::Channel channel = effect.play();
        // An empty channel has to stop the test here, as the lines below dereference it.
        ASSERT_TRUE(channel);
        EXPECT_TRUE(channel->playing());
        EXPECT_DOUBLE_EQ(channel->position(), 0);
        EXPECT_DOUBLE_EQ(channel->volume(), 1);
        // The length comes in milliseconds and the clock moves in seconds. The small extra carries
        // it past the end of the sound, where a looping one would still play.
        const double lengthSeconds = scene.assets.getSound(effect.assetName)->lengthMs() / 1000;
        scene.harness.advance(lengthSeconds + 0.05);
        EXPECT_FALSE(channel->playing()) << "an effect does not loop";
    }
}

TEST_F(SoundManagerTest, SwitchedOffOrNeverSetNothingSoundsAndTheSaveIsUntouched) {
    // The unset case has to run first, since the second round writes the switch into the save.
    for (bool neverSet : {true, false}) {
        if (!neverSet) LocalSaveData::isEffectOn(false);
        for (const Effect& effect : kEffects) {
            SCOPED_TRACE(effect.assetName);
            EXPECT_FALSE(effect.play());
        }
        // Asking for the switch must not store a value: the key exists only after the explicit
        // write.
        EXPECT_EQ(LocalSaveData::getData().has("isEffectOn"), !neverSet);
        EXPECT_FALSE(LocalSaveData::isEffectOn());
    }
}

TEST_F(SoundManagerTest, TheSwitchCountsFromTheNextEffectOn) {
    LocalSaveData::isEffectOn(true);
    SoundManager::Channel before = SoundManager::coinSoundPlay();
    LocalSaveData::isEffectOn(false);
    EXPECT_FALSE(SoundManager::coinSoundPlay());
    EXPECT_TRUE(before->playing()) << "switching off does not cut an effect already sounding";
    LocalSaveData::isEffectOn(true);
    EXPECT_TRUE(SoundManager::coinSoundPlay());
}

// No time passes between the three calls, and the button effect is started twice. A later start
// must not cut off an earlier one, whether of the same sound or another.
TEST_F(SoundManagerTest, TwoEffectsInOneFrameBothSound) {
    LocalSaveData::isEffectOn(true);
    SoundManager::Channel button = SoundManager::buttonSoundPlay();
    SoundManager::Channel again = SoundManager::buttonSoundPlay();
    SoundManager::Channel coin = SoundManager::coinSoundPlay();
    scene.harness.frame();
    for (auto* channel : {&button, &again, &coin}) EXPECT_TRUE((*channel)->playing());
}

}  // namespace
