/*
 * Tests loading sounds and the channels their plays return. Positions and endings follow a
 * ManualClock that the tests advance, so seconds of sound pass without waiting. The parameterised
 * tests run against both the Null and the Device output and expect the same timing from them; a
 * last test counts the real SDL_mixer channels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Sound.hpp"
#include "platform/runtime/SoundChannel.hpp"
#include "platform/runtime/SoundMixer.hpp"
#include "tests/unit/platform/runtime/MediaFiles.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

using platform::core::Ref;
using platform::runtime::ManualClock;
using platform::runtime::Sound;
using platform::runtime::SoundChannel;
using platform::runtime::SoundMixer;

namespace {
// The silent driver that mixes without speakers, unless the run asks for another one.
const bool kSilentDriver = ::setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;
}  // namespace

// The parameter picks the mixer's output, so a test body here must hold with or without an audio
// device.
class SoundTest : public ::testing::TestWithParam<SoundMixer::Output> {
protected:
    void SetUp() override {
        writeWav(folder.path() / "BgmSoundLink.wav", 2000);
        writeWav(folder.path() / "ButtonSoundLink.wav", 250);
    }
    Ref<Sound> load(const char* name) {
        return mixer.load((folder.path() / (std::string(name) + ".wav")).string());
    }
    // Member order matters: the mixer is built from the clock, so the clock is declared first and
    // destroyed after it.
    TempFolder folder;
    ManualClock clock;
    SoundMixer mixer{clock, GetParam()};
};

TEST_P(SoundTest, LoadsByFileAndKnowsItsLength) {
    Ref<Sound> bgm = load("BgmSoundLink");
    ASSERT_TRUE(bgm);
    EXPECT_EQ(bgm->name(), "BgmSoundLink");
    // Lengths and positions are compared within 1 ms, to allow for rounding between samples and
    // milliseconds.
    EXPECT_NEAR(bgm->lengthMs(), 2000, 1);
    EXPECT_FALSE(load("Missing"));
}

// The count 2 means two repeats after the first pass. Each pass runs from 500 to 2000 ms, so three
// passes last 4.5 s. After 2.0 s the second pass is 500 ms in, at position 1000.
TEST_P(SoundTest, AChannelPlaysFromAPositionAndLoopsTheGivenCount) {
    Ref<Sound> bgm = load("BgmSoundLink");
    Ref<SoundChannel> channel = bgm->play(500, 2, 0.5);
    EXPECT_TRUE(channel->playing());
    EXPECT_NEAR(channel->position(), 500, 1);
    clock.advance(1.0);
    EXPECT_NEAR(channel->position(), 1500, 1);
    clock.advance(1.0);  // back to 500 after the first pass of 1.5 s
    EXPECT_NEAR(channel->position(), 1000, 1);
    clock.advance(2.4);  // 4.4 s of 4.5 s
    EXPECT_TRUE(channel->playing());
    clock.advance(0.2);
    EXPECT_FALSE(channel->playing());
    // A channel that ran out reports the sound's end, not its start position.
    EXPECT_NEAR(channel->position(), 2000, 1);
}

TEST_P(SoundTest, StopFreezesThePositionForALaterResume) {
    Ref<Sound> bgm = load("BgmSoundLink");
    Ref<SoundChannel> channel = bgm->play(0, -1, 0.5);
    // 3.25 s into a 2 s endless loop is 1250 ms into the second pass.
    clock.advance(3.25);
    channel->stop();
    // Time that passes after the stop must not move the position, or the resumed play would start
    // in the wrong place.
    clock.advance(10);
    EXPECT_FALSE(channel->playing());
    EXPECT_NEAR(channel->position(), 1250, 1);
    Ref<SoundChannel> resumed = bgm->play(channel->position(), -1, 0.5);
    EXPECT_NEAR(resumed->position(), 1250, 1);
    EXPECT_TRUE(resumed->playing());
}

TEST_P(SoundTest, VolumeChangesWhilePlayingAndStaysInRange) {
    Ref<SoundChannel> channel = load("BgmSoundLink")->play(0, -1, 0.5);
    channel->setVolume(0);
    EXPECT_EQ(channel->volume(), 0);
    channel->setVolume(3);
    // Volume is clamped to 1, and a volume of 0 mutes the channel without ending it.
    EXPECT_EQ(channel->volume(), 1);
    EXPECT_TRUE(channel->playing());
}

TEST_P(SoundTest, EffectsOverlapAndEachEndsOnItsOwn) {
    Ref<Sound> button = load("ButtonSoundLink");
    Ref<SoundChannel> first = button->play();
    clock.advance(0.1);
    Ref<SoundChannel> second = button->play();
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(second->playing());
    // At 0.3 s the first play, due to end at 0.25 s, is over, while the second, begun at 0.1 s,
    // lasts until 0.35 s.
    clock.advance(0.2);
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(second->playing());
    if (mixer.audible()) {
        EXPECT_GE(Mix_Playing(-1), 1);
    }
}

// The name generator makes test names end in Null or Device instead of an index.
INSTANTIATE_TEST_SUITE_P(Outputs, SoundTest,
                         ::testing::Values(SoundMixer::Output::Null, SoundMixer::Output::Device),
                         [](const auto& info) {
                             return info.param == SoundMixer::Output::Null ? "Null" : "Device";
                         });

TEST(SoundDevice, PlaysStopsAndHandsChannelsBack) {
    TempFolder folder;
    // The device plays in real time whatever the manual clock says, so the sound is long enough
    // that neither play ends by itself during the counts.
    writeWav(folder.path() / "CoinSoundLink.wav", 5000);
    ManualClock clock;
    SoundMixer mixer(clock, SoundMixer::Output::Device);
    // Reading kSilentDriver here also confirms that the driver variable could be set; a value
    // already in the environment is left alone.
    if (!kSilentDriver || !mixer.audible()) GTEST_SKIP() << "no audio driver here";
    Ref<Sound> coin = mixer.load((folder.path() / "CoinSoundLink.wav").string());
    Ref<SoundChannel> a = coin->play();
    Ref<SoundChannel> b = coin->play(2500);
    // A channel number of -1 makes SDL_mixer count the playing channels together.
    EXPECT_EQ(Mix_Playing(-1), 2);
    a->stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    a->stop();  // a second stop must not touch the other play
    EXPECT_EQ(Mix_Playing(-1), 1);
    b->stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}
