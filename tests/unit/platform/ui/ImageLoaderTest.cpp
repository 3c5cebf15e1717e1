/*
 * Checks when an ImageLoader turns a source name into a texture: at once, after a queue time, or
 * on release from a delay. The scene installs a lookup that resolves names from its own map, and
 * counts COMPLETE events so that a test can tell a picture shown from one skipped or missing. The
 * lookup is shared by all loaders, so one scene at a time may own it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/ImageLoader.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using platform::core::Ref;
using uitest::UiScene;

namespace {

// Two pictures by name: a 240 x 132 car and a 16 x 16 bike.
struct LoaderScene : UiScene {
    std::map<std::string, Ref<Texture>> pictures;
    Ref<ImageLoader> loader = makeRef<ImageLoader>();
    int completes = 0;
    LoaderScene() {
        auto placeholder = Texture::placeholder();
        // The region is 16 x 16 but the frame is 240 x 132, and the loader's size follows the
        // frame.
        pictures["car"] =
            Texture::fromTexture(placeholder, {0, 0, 16, 16}, Rectangle{0, 0, 240, 132});
        pictures["bike"] = Texture::fromTexture(placeholder, {0, 0, 16, 16});
        ImageLoader::setTextureLookup([this](const std::string& name) {
            auto it = pictures.find(name);
            return it == pictures.end() ? nullptr : it->second;
        });
        stage->addChild(loader);
        loader->addEventListener(Event::COMPLETE, [this](Event&) { ++completes; });
    }
    // The lookup captures this scene, so it must be cleared before the map goes away.
    ~LoaderScene() { ImageLoader::setTextureLookup(nullptr); }
};

TEST(ImageLoader, WithoutAQueueShowsThePictureAtOnce) {
    LoaderScene s;
    s.loader->setSource("bike");
    EXPECT_TRUE(s.loader->isLoaded());
    EXPECT_DOUBLE_EQ(s.loader->width(), 16);
    EXPECT_EQ(s.completes, 1);
    s.loader->setSource("");
    EXPECT_FALSE(s.loader->isLoaded());
    EXPECT_DOUBLE_EQ(s.loader->width(), 0);
}

TEST(ImageLoader, WaitsForItsQueueTimeAndTakesOnlyTheLastName) {
    LoaderScene s;
    s.loader->setTextureQueueDuration(0.25);
    s.loader->setSize(100, 100);
    s.loader->setSource("bike");
    s.run(0.2);
    // A new name starts the wait afresh. At 0.4 s in all, "car" has waited only 0.2 of its 0.25 s,
    // so nothing is loaded; a wait counted from "bike" would have ended already.
    s.loader->setSource("car");  // scrolled on before the bike came
    s.run(0.2);
    EXPECT_FALSE(s.loader->isLoaded());
    // The size set by hand holds while there is no texture.
    EXPECT_DOUBLE_EQ(s.loader->width(), 100);
    s.run(0.05);
    ASSERT_TRUE(s.loader->isLoaded());
    EXPECT_EQ(s.loader->texture(), s.pictures["car"].get());
    // One event in all: "bike" was dropped without being reported.
    EXPECT_EQ(s.completes, 1);
}

TEST(ImageLoader, HeldBackWhileDelayedAndTakenWhenReleased) {
    LoaderScene s;
    s.loader->setTextureQueueDuration(0.25);
    s.loader->setDelayTextureCreation(true);
    s.loader->setSource("car");
    s.run(1);
    EXPECT_FALSE(s.loader->isLoaded());
    // The queue time ran out long ago, so the release loads the picture in the call itself, with
    // no frame needed.
    s.loader->setDelayTextureCreation(false);
    EXPECT_TRUE(s.loader->isLoaded());
    EXPECT_DOUBLE_EQ(s.loader->width(), 240);
    EXPECT_DOUBLE_EQ(s.loader->height(), 132);
}

TEST(ImageLoader, AnUnknownNameShowsNothingAndSendsNoComplete) {
    LoaderScene s;
    s.loader->setSource("boat");
    EXPECT_FALSE(s.loader->isLoaded());
    EXPECT_EQ(s.completes, 0);
    // A full second of frames rules out an event that is merely late.
    s.run(1);
    EXPECT_EQ(s.completes, 0);
}

}  // namespace
