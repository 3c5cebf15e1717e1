// Draws the placeholder pictures of the asset folders from the manifest, packs the atlases and
// makes a contact sheet. Headless: software surfaces only.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/artgen/Atlas.hpp"
#include "tools/artgen/ContactSheet.hpp"
#include "tools/artgen/Lettering.hpp"
#include "tools/artgen/Manifest.hpp"
#include "tools/artgen/Shapes.hpp"

namespace fs = std::filesystem;
using namespace tb::artgen;

namespace {

struct Options {
    std::string manifest, out, builtin, sheet;
    std::map<std::string, std::string> fonts;
};

const char* kUsage =
    "usage: tb_artgen --manifest FILE --out DIR --builtin DIR --sheet FILE.png "
    "--font-ko FILE --font-ja FILE\n";

// Options come as key and value pairs, taken two at a time. When an option is repeated, the last
// value wins.
Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--manifest")
            o.manifest = value;
        else if (key == "--out")
            o.out = value;
        else if (key == "--builtin")
            o.builtin = value;
        else if (key == "--sheet")
            o.sheet = value;
        else if (key == "--font-ko")
            o.fonts["ko"] = value;
        else if (key == "--font-ja")
            o.fonts["ja"] = value;
        else
            throw std::runtime_error("unknown option " + key + "\n" + kUsage);
    }
    // The loop can add only "ko" and "ja" to the fonts, and giving one of them twice overwrites
    // its entry, so a size of 2 means both were given.
    if (o.manifest.empty() || o.out.empty() || o.builtin.empty() || o.sheet.empty() ||
        o.fonts.size() != 2)
        throw std::runtime_error(std::string("missing options\n") + kUsage);
    return o;
}

void savePng(const Canvas& c, const fs::path& file) {
    if (IMG_SavePNG(c.surface(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

void saveJpg(const Canvas& c, const fs::path& file) {
    if (IMG_SaveJPG(c.surface(), file.c_str(), 92) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Pictures from an older manifest must not linger: the asset store would still offer them.
void clearPictures(const fs::path& dir) {
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        // The long suffix ".atlas.json" is deliberate: other JSON files in the folder stay. The
        // listing is not recursive, so files in subfolders are left alone too.
        if (n.ends_with(".png") || n.ends_with(".jpg") || n.ends_with(".atlas.json"))
            fs::remove(e.path());
    }
}

// The same name may appear in two folders, but not twice in one, even when the two pictures belong
// to different atlases. Run this before anything is painted or written.
void checkUnique(const std::vector<Picture>& pictures) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& p : pictures)
        if (!seen.insert({p.folder, p.name}).second)
            throw ManifestError("picture " + p.name + " appears twice in " + p.folder);
}

int run(const Options& o) {
    // Whatever throws in these four steps stops the run before clearPictures has deleted anything,
    // so the pictures of the last run survive a bad manifest.
    const auto manifest = loadManifest(o.manifest);
    const auto pictures = expandPictures(manifest);
    checkUnique(pictures);
    Lettering lettering(o.fonts);

    for (const auto& folder : kAssetFolders) {
        // These two folders are only created, never cleared, because this tool writes no pictures
        // of its own for them.
        if (folder == "fonts" || folder == "sound")
            fs::create_directories(fs::path(o.out) / folder);
        else
            clearPictures(fs::path(o.out) / folder);
    }
    clearPictures(o.builtin);

    // canvases[i] belongs to pictures[i] throughout. The sprites and the contact sheet hold
    // pointers into this vector, so it has to be complete before the first address is taken; a
    // later push_back could move the canvases.
    std::vector<Canvas> canvases;
    canvases.reserve(pictures.size());
    for (const auto& p : pictures) canvases.push_back(paint(p, lettering));

    // Keyed by folder and atlas name, so equally named atlases in two folders stay apart. The
    // sprites of an atlas keep the order of the pictures.
    std::map<std::pair<std::string, std::string>, std::vector<Sprite>> atlases;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        // Tested before the atlas name, so a builtin picture is written as a single file even if
        // its entry names an atlas.
        if (p.folder == "builtin") {
            // Only builtin pictures can be JPEG. A missing format, or one other than "jpg", gives
            // PNG.
            if (p.params.value("format", "png") == "jpg")
                saveJpg(canvases[i], fs::path(o.builtin) / (p.name + ".jpg"));
            else
                savePng(canvases[i], fs::path(o.builtin) / (p.name + ".png"));
        } else if (p.atlas.empty()) {
            savePng(canvases[i], fs::path(o.out) / p.folder / (p.name + ".png"));
        } else {
            atlases[{p.folder, p.atlas}].push_back({p.name, &canvases[i]});
        }
    }
    for (const auto& [key, sprites] : atlases) {
        const auto& [folder, atlas] = key;
        Packed packed = pack(sprites);
        const fs::path dir = fs::path(o.out) / folder;
        savePng(packed.image, dir / (atlas + ".png"));
        // An atlas "a" becomes a.png and a.atlas.json side by side, and the JSON is given the
        // image's bare file name without a folder. Both endings are ones clearPictures removes on
        // the next run.
        writeText(dir / (atlas + ".atlas.json"), atlasJson(atlas + ".png", packed.regions));
    }

    std::vector<Drawn> drawn;
    // The sheet shows each picture, including builtin ones and those packed into an atlas.
    for (size_t i = 0; i < pictures.size(); ++i) drawn.push_back({&pictures[i], &canvases[i]});
    savePng(contactSheet(drawn, lettering), o.sheet);
    std::printf("artgen: %zu pictures, %zu atlases\n", pictures.size(), atlases.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parseArgs(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: error: %s\n", e.what());
        return 1;
    }
}
