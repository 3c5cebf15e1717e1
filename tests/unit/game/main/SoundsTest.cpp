/*
 * Plays the game's one-shot effects and its three background loops through the main object, and
 * lets the bill rain fall frame by frame, checking channels, volumes and notes. The loop test
 * leads one main object from home to the campus, into the background and back, and its steps build
 * on the state left by those before. The bill rain test puts a fixed sequence in place of the
 * random source, so that positions and speeds can be foretold. Session and random source are
 * static, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Main.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/component/BillRain.hpp"
#include "platform/runtime/Random.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::BillRain;
using game::LocalSaveData;
using game::Main;
using platform::core::makeRef;

class MainSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the main object exists, so that a switch read during its construction is
        // already on.
        LocalSaveData::isEffectOn(true);
        main_ = makeRef<Main>();
        // Signed in, so that coming back from the background plays the loops again.
        game::Session::userData = game::UserData("player1", "secret1", 77, 3);
    }
    void TearDown() override {
        game::Session::userData.reset();
        // The loops are stopped while main_ is still held, since they are reached through it.
        main_->sounds.stopAllSounds();
        platform::runtime::Random::reset();
    }

    // The loops' volumes: music, clatter, street noise; -1 where none plays.
    std::vector<double> loops() const {
        // A loop that plays silently gives 0, a stopped or absent one -1, so the tests can tell
        // muting from stopping.
        auto volume = [](const game::GameSounds::EffectChannel& c) {
            return c && c->playing() ? c->volume() : -1;
        };
        return {volume(main_->sounds.bgmSoundChannel), volume(main_->sounds.keyboardSoundChannel),
                volume(main_->sounds.citySoundChannel)};
    }

    // Declared before main_ and therefore destroyed after it, so the scene still stands while the
    // fixture lets go of the main object.
    sharedui::SharedUiScene scene_{{"graphics", "sound"}, 1280};
    platform::core::Ref<Main> main_;
};

TEST_F(MainSounds, EffectsPlayOnceAndOnlyWhileSwitchedOn) {
    // The names serve the failure messages. The calls are wrapped so that each effect can be
    // played several times under either switch.
    const std::vector<std::pair<const char*, std::function<game::GameSounds::EffectChannel()>>>
        effects = {
            {"ButtonSoundLink", [&] { return main_->sounds.buttonSoundPlay(); }},
            {"RepairSoundLink", [&] { return main_->sounds.repairSoundPlay(); }},
            {"CoffeeSoundLink", [&] { return main_->sounds.coffeeSoundPlay(); }},
            {"UpSoundLink", [&] { return main_->sounds.upSoundPlay(); }},
            {"BuildSoundLink", [&] { return main_->sounds.buildSoundPlay(); }},
            {"ClapSoundLink", [&] { return main_->sounds.clapSoundPlay(); }},
            {"CoinSoundLink", [&] { return main_->sounds.coinSoundPlay(); }},
            {"BillSoundLink", [&] { return main_->sounds.billSoundPlay(); }},
            {"ChipLink", [&] { return main_->sounds.chipSoundPlay(); }},
            {"BuildFinishSoundLink", [&] { return main_->sounds.buildFinishSoundPlay(); }},
            {"BuyStockSoundLink", [&] { return main_->sounds.buyStockSoundPlay(); }},
            {"SpySlapSoundLink", [&] { return main_->sounds.spySlapSoundPlay(); }},
            {"CameraSoundLink", [&] { return main_->sounds.cameraSoundPlay(); }},
            {"GiftOpenSoundLink", [&] { return main_->sounds.giftOpenSoundPlay(); }},
        };
    for (const auto& [name, play] : effects) {
        // The round before left the switch off.
        main_->settings.isEffectOn = true;
        game::GameSounds::EffectChannel first = play();
        ASSERT_TRUE(first) << name;
        // Quick repeats overlap rather than restart.
        game::GameSounds::EffectChannel second = play();
        EXPECT_TRUE(first->playing() && second->playing()) << name;
        EXPECT_NE(first, second);
        main_->settings.isEffectOn = false;
        // With effects off the call gives back an empty channel, not a silent one.
        EXPECT_FALSE(play()) << name;
    }
}

// The same main object goes through the day twice. With music off the loop still runs, so its
// expected volume is 0 and not -1.
TEST_F(MainSounds, LoopVolumesThroughTheDay) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        const double bgm = music ? 0.5 : 0;
        main_->settings.isBgmOn = music;
        main_->settings.isEffectOn = true;

        // The load starts the music by its switch and the clatter silent.
        main_->sounds.bgmSoundPlay();
        main_->sounds.keyboardSoundPlay();
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0, -1}));

        // Home with staff at their desks, then nobody seated.
        main_->sounds.applyKeyboardVolume(3);
        // Three seated give the clatter 0.5; with none it drops to 0 but keeps playing.
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0.5, -1}));
        main_->sounds.applyKeyboardVolume(0);
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0, -1}));

        // The music switch, heard at once; off keeps the music playing silently.
        auto* playing = main_->sounds.bgmSoundChannel.get();
        main_->settings.isBgmOn = !music;
        main_->sounds.applyBgmSwitch();
        EXPECT_EQ(loops()[0], music ? 0 : 0.5);
        // The channel is the same object as before the switch, so the music was muted or raised in
        // place and not started again.
        EXPECT_EQ(main_->sounds.bgmSoundChannel.get(), playing);
        main_->settings.isBgmOn = music;
        main_->sounds.applyBgmSwitch();

        // The campus: clatter silent, the street.
        main_->sounds.applyKeyboardVolume(3);
        // The clatter was raised just before, so this call has something to silence.
        main_->sounds.applyKeyboardVolume(0);
        main_->windowRouter.setCurrent(game::screens::CAMPUS_WINDOW);
        main_->sounds.citySoundPlay();
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0, 0.5}));

        // To the background and back on the campus: all from their start.
        scene_.harness.advance(2);
        // Time has moved on by now, so a music position of 0 after the return proves a new start
        // rather than a resumed loop.
        main_->deactivate();
        EXPECT_EQ(loops(), (std::vector<double>{-1, -1, -1}));
        // The street returns because the campus is the current window and effects are on; the
        // clatter returns at 0.
        main_->activate();
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0, 0.5}));
        EXPECT_EQ(main_->sounds.bgmSoundChannel->position(), 0);

        // Leaving the campus stops the street; a rewarded video stops music and clatter.
        main_->sounds.stopCitySound();
        main_->windowRouter.setCurrent(game::screens::HOME_WINDOW);
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0, -1}));
        main_->sounds.stopLoops();
        EXPECT_EQ(loops(), (std::vector<double>{-1, -1, -1}));

        // Back with effects off: no street even on the campus, and no clatter at home.
        main_->settings.isEffectOn = false;
        main_->windowRouter.setCurrent(game::screens::CAMPUS_WINDOW);
        main_->deactivate();
        main_->activate();
        // The effects switch treats the two loops differently: the street is not started at all,
        // while the clatter plays at 0.
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0, -1}));
        // Seated staff no longer raise the clatter while effects are off.
        main_->sounds.applyKeyboardVolume(4);
        EXPECT_EQ(loops(), (std::vector<double>{bgm, 0, -1}));
        // Leaves no loop playing for the second pass.
        main_->sounds.stopAllSounds();
    }
}

// The amounts probe the edges of the steps: 499999 still gives 50 notes and 500000 gives 75.
// Anything below 100000, negative amounts included, gives none, and from 25000000 up to the
// largest int32_t the count stays at 300.
TEST(BillRainNotes, CountsByAmount) {
    // The first pair is spelled out to fix the type of the braced ones after it.
    for (auto [money, notes] : {std::pair{-5, 0},
                                {99999, 0},
                                {100000, 50},
                                {499999, 50},
                                {500000, 75},
                                {999999, 75},
                                {1000000, 100},
                                {2500000, 125},
                                {5000000, 150},
                                {10000000, 200},
                                {24999999, 200},
                                {25000000, 300},
                                {INT32_MAX, 300}})
        EXPECT_EQ(BillRain::noteCount(money), notes) << money;
}

TEST_F(MainSounds, BillRainFallsOverEverythingAndGoes) {
    scene_.stage().addChild(main_);
    platform::runtime::Random::install(
        std::make_unique<platform::runtime::SequenceRandom>(std::vector<double>{0.5, 0.999, 0}));
    main_->moneyRain->createBillArt(99999);
    // One below the smallest amount that rains: not even an empty rain is added.
    EXPECT_EQ(scene_.harness.find("billRain"), nullptr);

    // Silent with effects off, but the notes still fall.
    main_->settings.isEffectOn = false;
    main_->moneyRain->createBillArt(100000);
    auto* rain = dynamic_cast<BillRain*>(scene_.harness.find("billRain"));
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->numChildren(), 50);
    // As the stage's last child the rain is drawn above the main object, and being untouchable it
    // lets taps through to the game.
    EXPECT_EQ(scene_.stage().getChildAt(scene_.stage().numChildren() - 1), rain);
    EXPECT_FALSE(rain->touchable());
    auto* first = rain->getChildAt(0);
    auto* second = rain->getChildAt(1);
    EXPECT_EQ(first->x(), 320);
    EXPECT_GT(first->y(), -1136);
    EXPECT_LE(first->y(), 0);
    EXPECT_EQ(first->scaleX(), 8);

    const double y0 = first->y(), y1 = second->y();
    scene_.harness.frame();
    // The fall per frame belongs to the single note: 8 for the first, 9 for the second.
    EXPECT_EQ(first->y() - y0, 8);
    EXPECT_EQ(second->y() - y1, 9);

    // The rain leaves its parent by itself once empty. This reference keeps it alive for the
    // checks after the loop, where the bare pointer could dangle.
    platform::core::Ref<BillRain> held(rain);
    // The slowest note falls 8 a frame from at most 1136 above: gone within 285 frames.
    for (int i = 0; i < 290; ++i) scene_.harness.frame();
    EXPECT_EQ(held->numChildren(), 0);
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_EQ(scene_.harness.find("billRain"), nullptr);
}

}  // namespace
