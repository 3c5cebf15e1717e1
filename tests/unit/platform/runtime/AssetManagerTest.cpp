/*
 * Runs AssetManager against real files written to a temporary folder for each test. Folders are
 * queued with enqueue(), loadQueue() begins the load, and repeated step() calls do the work until
 * isLoading() turns false. After that, assets are looked up by name. The tests cover progress
 * reports, lookups, removal, broken input and font registration.
 */
#include "platform/runtime/AssetManager.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/FontRegistry.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/SoundChannel.hpp"
#include "tests/unit/platform/runtime/MediaFiles.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

using platform::core::Ref;
using platform::display::Texture;
using platform::runtime::AssetManager;
using platform::runtime::ManualClock;
using platform::runtime::SoundMixer;

namespace {

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a load reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// Keeps the order of the textures, so comparing the result also checks how getTextures() sorts.
std::vector<std::string> names(const std::vector<Ref<Texture>>& textures) {
    std::vector<std::string> out;
    for (const auto& t : textures) out.push_back(t->name());
    return out;
}

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // graphics: an atlas, a single picture in a sub-folder; sound: one effect.
        writePng(root() / "graphics/atlas_staff.png", 64, 32);
        // walk_02 is listed before walk_01, so a sorted lookup can be told from one in file order.
        writeText(root() / "graphics/atlas_staff.atlas.json",
                  R"({"image":"atlas_staff.png","regions":[
            {"name":"walk_02","x":16,"y":0,"w":16,"h":32},
            {"name":"walk_01","x":0,"y":0,"w":16,"h":32},
            {"name":"walker","x":32,"y":0,"w":32,"h":32}]})");
        writePng(root() / "graphics/popup/bg_popup.png", 40, 20);
        writeWav(root() / "sound/ButtonSoundLink.wav", 300);
        writeText(root() / "sound/readme.txt", "not an asset");
    }
    std::filesystem::path root() const { return folder.path(); }
    // Finishes whatever is queued, with no progress callback. loadQueue() only begins the load;
    // the steps carry it out.
    void loadAll(AssetManager& assets) {
        assets.loadQueue(nullptr);
        while (assets.isLoading()) assets.step();
    }

    TempFolder folder;
    ManualClock clock;
    // Must stay declared after clock: members are built in order, and the mixer is given the
    // clock.
    SoundMixer mixer{clock, SoundMixer::Output::Null};
};

TEST_F(AssetManagerTest, ProgressClimbsAFewFilesPerFrameToExactlyOne) {
    // Two files per step turn five files into three reports: 2/5, 4/5 and 5/5.
    AssetManager assets(mixer, 2);
    assets.enqueue(root() / "graphics");
    assets.enqueue(root() / "sound");
    std::vector<double> reports;
    assets.loadQueue([&](double ratio) { reports.push_back(ratio); });
    EXPECT_TRUE(assets.isLoading());
    EXPECT_EQ(assets.progress(), 0);
    EXPECT_FALSE(assets.hasSound("ButtonSoundLink")) << "nothing loads before the first frame";
    // The bound of ten frames makes a load that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 10 && assets.isLoading(); ++frame) assets.step();
    // Five files: the atlas picture, its region file, the popup, the sound and the text.
    EXPECT_EQ(reports, (std::vector<double>{0.4, 0.8, 1.0}));
    EXPECT_FALSE(assets.isLoading());
    assets.step();
    EXPECT_EQ(reports.size(), 3u) << "a finished load reports no more";
}

TEST_F(AssetManagerTest, FindsEveryAssetByNameWithoutExtension) {
    AssetManager assets(mixer);
    assets.enqueue(root() / "graphics");
    assets.enqueue(root() / "sound");
    loadAll(assets);

    Ref<Texture> popup = assets.getTexture("bg_popup");
    EXPECT_FALSE(popup->isPlaceholder());
    EXPECT_EQ(popup->width(), 40);
    // A region is found by its own name, just like a single picture, and has the region's size:
    // 32, not the atlas's 64.
    EXPECT_EQ(assets.getTexture("walker")->width(), 32);
    // Where the region lies in its atlas's picture, wherever that picture was placed.
    EXPECT_EQ(assets.getTexture("walk_02")->region().x -
                  assets.getTextureAtlas("atlas_staff")->atlasTexture()->region().x,
              16);
    // The argument is a prefix. "walk_" leaves out "walker", while the shorter "walk" takes it in;
    // both results come sorted by name.
    EXPECT_EQ(names(assets.getTextures("walk_")), (std::vector<std::string>{"walk_01", "walk_02"}));
    EXPECT_EQ(names(assets.getTextures("walk")),
              (std::vector<std::string>{"walk_01", "walk_02", "walker"}));
    EXPECT_TRUE(assets.getTextureAtlas("atlas_staff"));
    EXPECT_FALSE(assets.hasTexture("atlas_staff")) << "an atlas picture is only its regions";
    // The file was written 300 ms long; one millisecond is allowed for rounding to whole samples.
    EXPECT_NEAR(assets.getSound("ButtonSoundLink")->lengthMs(), 300, 1);
    EXPECT_FALSE(assets.hasTexture("readme"));
}

TEST_F(AssetManagerTest, UnknownNamesGiveAPlaceholderAndASilentSound) {
    AssetManager assets(mixer);
    // Nothing was queued, so each lookup below meets an empty manager.
    loadAll(assets);
    EXPECT_TRUE(assets.getTexture("btnNoSuch")->isPlaceholder());
    EXPECT_TRUE(assets.getTextures("noSuch_").empty());
    EXPECT_FALSE(assets.getTextureAtlas("atlas_none"));
    Ref<platform::runtime::Sound> silent = assets.getSound("NoSuchSoundLink");
    // The sound must exist even for an unknown name, because callers chain play() and playing()
    // without a check.
    ASSERT_TRUE(silent);
    EXPECT_FALSE(silent->play()->playing());
}

TEST_F(AssetManagerTest, ARemovedPictureIsFreedOnceNothingShowsItAndALoadBringsItBack) {
    AssetManager assets(mixer);
    assets.enqueue(root() / "graphics");
    loadAll(assets);
    // This strong reference plays the part of something on screen. The weak one beside it sees
    // when the texture is freed without keeping it alive.
    Ref<Texture> shown = assets.getTexture("bg_popup");
    platform::core::Weak<Texture> watched(shown);

    EXPECT_TRUE(assets.removeTexture("bg_popup"));
    EXPECT_FALSE(assets.hasTexture("bg_popup"));
    // A lookup after removal gives the placeholder, although the old texture is still alive
    // through the reference held here.
    EXPECT_TRUE(assets.getTexture("bg_popup")->isPlaceholder());
    EXPECT_FALSE(assets.removeTexture("bg_popup")) << "gone already";
    EXPECT_FALSE(assets.removeTexture("noSuchPicture"));
    EXPECT_EQ(watched.get(), shown.get()) << "what shows it keeps it";
    shown = nullptr;
    EXPECT_EQ(watched.get(), nullptr) << "then it is freed";
    EXPECT_TRUE(assets.hasTexture("walk_01")) << "the others stay";

    // Removal does not bar the name for good: queueing the same folder again brings the picture
    // back.
    assets.enqueue(root() / "graphics");
    loadAll(assets);
    EXPECT_FALSE(assets.getTexture("bg_popup")->isPlaceholder());
}

TEST_F(AssetManagerTest, BrokenFilesAreSkippedAndTheLoadStillFinishes) {
    writeText(root() / "bad/broken.png", "not a png");
    writeText(root() / "bad/garbled.atlas.json", "{\"image\": ");
    writePng(root() / "bad/sheet.png", 16, 16);
    // The sheet is 16 wide. "ok" ends at 8 and is kept; "outside" would end at 12 + 8 = 20,
    // "holed" has no width, and the last region has no name. One bad region must not cost the good
    // one.
    writeText(root() / "bad/sheet.atlas.json", R"({"image":"sheet.png","regions":[
        {"name":"ok","x":0,"y":0,"w":8,"h":8},
        {"name":"outside","x":12,"y":0,"w":8,"h":8},
        {"name":"holed","x":0,"y":0,"w":0,"h":8},
        {"x":0,"y":0,"w":8,"h":8}]})");
    // This picture is valid and does exist, so "stolen" can only be refused because its path
    // leaves the atlas's folder.
    writePng(root() / "secret.png", 4, 4);
    writeText(root() / "bad/escape.atlas.json", R"({"image":"../secret.png","regions":[
        {"name":"stolen","x":0,"y":0,"w":4,"h":4}]})");
    writeText(root() / "bad/clip.wav", "RIFFnope");

    AssetManager assets(mixer);
    assets.enqueue(root() / "bad");
    // A folder that does not exist must not stop the load either.
    assets.enqueue(root() / "no_such_folder");
    bool finished = false;
    // Holds the verdict of the last report, so the load has to end on exactly 1, with no rounding
    // left over.
    assets.loadQueue([&](double ratio) { finished = ratio == 1; });
    while (assets.isLoading()) assets.step();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(assets.hasTexture("broken"));
    EXPECT_TRUE(assets.hasTexture("ok"));
    EXPECT_FALSE(assets.hasTexture("outside"));
    EXPECT_FALSE(assets.hasTexture("holed"));
    EXPECT_FALSE(assets.hasTexture("stolen"));
    EXPECT_FALSE(assets.hasSound("clip"));
}

TEST_F(AssetManagerTest, AnEmptyQueueFinishesOnTheFirstFrame) {
    AssetManager assets(mixer);
    // With no files there is no ratio to work out, yet one report of 1.0 must still come, or a
    // caller waiting for it would never go on.
    std::vector<double> reports;
    assets.loadQueue([&](double ratio) { reports.push_back(ratio); });
    assets.step();
    EXPECT_EQ(reports, std::vector<double>{1.0});
}

TEST_F(AssetManagerTest, FontFilesRegisterUnderTheFamilyTheGameAsksFor) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf";
    // The test needs a real font file, so it is skipped where the system has none.
    if (!std::filesystem::exists(system)) GTEST_SKIP() << "fonts-nanum is not installed";
    std::filesystem::create_directories(root() / "fonts");
    std::filesystem::copy_file(system, root() / "fonts/NanumBarunGothic.ttf");
    AssetManager assets(mixer);
    assets.enqueue(root() / "fonts");
    loadAll(assets);
    // The registry is shared by the whole process. It is cleared before the checks, so an earlier
    // registration cannot satisfy them, and again afterwards for later tests.
    platform::display::FontRegistry::reset();
    // A name that no loaded file carries registers nothing and returns false.
    EXPECT_FALSE(assets.registerFont("ko", "NoSuchFont"));
    EXPECT_TRUE(assets.registerFont("ko", "NanumBarunGothic"));
    EXPECT_TRUE(platform::display::FontRegistry::isRegistered("ko"));
    platform::display::FontRegistry::reset();
}

}  // namespace
