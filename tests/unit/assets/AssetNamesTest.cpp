// The asset folders hold every picture and sound the game asks for, in the shared atlas form.
#include <SDL_rect.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tools/artgen/Manifest.hpp"

namespace fs = std::filesystem;
using namespace tb::artgen;

namespace {

// One lookup found in the game's source: the quoted text, how it is to be matched, and the line it
// stands on, so that a miss can be reported as file:line.
struct Reference {
    std::string name;
    bool prefix;  // getTextures("a_") or getTexture("floorBtn" + n): any name starting so
    // Chooses which set of names the lookup is held against, sounds or pictures.
    bool sound;
    int line;
};

// Finds the literal asset names in one source text.
std::vector<Reference> references(const std::string& text) {
    // Static, so the pattern is built once and not again for each source file. Group 1 is the
    // function, group 2 the literal, group 3 a plus sign after it. The quote must follow the
    // parenthesis directly, so a call that passes a variable does not match.
    static const std::regex call(
        R"re(\b(getTextures|getTexture|getSound)\s*\(\s*"([^"]*)"\s*(\+)?)re");
    std::vector<Reference> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
         it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        const int line =
            1 + static_cast<int>(std::count(text.begin(), text.begin() + m.position(0), '\n'));
        out.push_back(
            {m[2].str(), m[1] == "getTextures" || m[3].matched, m[1] == "getSound", line});
    }
    return out;
}

// Binary mode keeps the bytes as they are, which the PNG and WAV checks need. A file that cannot
// be opened gives an empty string, not an error, so callers check the size or the content.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json manifest() {
    return loadManifest(TB_SOURCE_DIR "/assets/manifest.json");
}

// An exact name must be in the set itself; for a prefix, one name that begins so is enough. An
// empty prefix therefore matches whenever the set holds anything.
bool knows(const std::set<std::string>& names, const Reference& ref) {
    if (!ref.prefix) return names.count(ref.name) > 0;
    // The names that start with the prefix sort together from this point, so looking at one is
    // enough: among "fameBtn" and "floorBtn1", the prefix "floorBtn" lands on "floorBtn1".
    auto it = names.lower_bound(ref.name);
    return it != names.end() && it->starts_with(ref.name);
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& file) {
    const std::string bytes = readFile(file);
    // A PNG has 8 bytes of signature, then 8 of chunk length and type, then width and height of 4
    // bytes each: 24 in all. A size of 0 by 0 tells the caller that the file is no PNG.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        int v = 0;
        // PNG numbers have their highest byte first: 00 00 04 00 grows through 0, 0 and 4 to 1024.
        // Without the cast, a byte above 127 could be negative and spoil the bits already
        // gathered.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

}  // namespace

TEST(AssetReferences, FindsLiteralNamesPrefixesAndSounds) {
    const auto refs = references(
        "auto t = Root::assets->getTexture(\"closeBtn\");\n"
        "auto f = assets.getTextures( \"loading_\" );\n"
        "auto b = assets.getTexture(\"floorBtn\" + std::to_string(code));\n"
        "assets.getSound(\"CoinSoundLink\");\n"
        "assets.getTexture(name);\n");
    // Five calls but four references, since the last call passes a variable. An ASSERT, because
    // the lines below index into the list.
    ASSERT_EQ(refs.size(), 4u);
    EXPECT_EQ(refs[0].name, "closeBtn");
    EXPECT_FALSE(refs[0].prefix);
    EXPECT_EQ(refs[1].name, "loading_");
    EXPECT_TRUE(refs[1].prefix);
    EXPECT_EQ(refs[1].line, 2);
    EXPECT_EQ(refs[2].name, "floorBtn");
    EXPECT_TRUE(refs[2].prefix);
    EXPECT_TRUE(refs[3].sound);
}

// The names the game looks up: numbered figures with frames, one-digit landmark frames, one copy
// per edition with its own label, sprites as big as their pixel rows.
TEST(AssetManifest, ExpandsNamesAsTheGameLooksThemUp) {
    // Staff has two ranges of one number each, which with two frames make four names. The folder
    // "ui_*" becomes one folder per edition, and entries that give no folder land in "graphics".
    const auto pictures = expandPictures(nlohmann::json::parse(R"({"pictures": [
        {"name": "staff", "range": [[1001, 1001], [2001, 2001]], "suffix": "_", "frames": 2,
         "size": [1, 1]},
        {"name": "campus_t", "range": [207, 207], "suffix": "_", "frames": 2, "frameDigits": 1,
         "size": [1, 1]},
        {"name": "yesBtn", "folder": "ui_*", "label": {"ko": "예", "ja": "はい"}, "size": [1, 1]},
        {"names": [{"name": "icon", "pixel": 2}, "iconMini"], "pixels": ["..", "..", ".."]}
    ]})"));
    std::vector<std::string> names;
    // The folder is part of the compared name, or the two copies of yesBtn could not be told
    // apart.
    for (const auto& p : pictures) names.push_back(p.folder + "/" + p.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "graphics/staff1001_00", "graphics/staff1001_01", "graphics/staff2001_00",
                  "graphics/staff2001_01", "graphics/campus_t207_0", "graphics/campus_t207_1",
                  "ui_ko/yesBtn", "ui_ja/yesBtn", "graphics/icon", "graphics/iconMini"}));
    // The clip is the name without its frame digits, and the index is the number taken from the
    // range.
    EXPECT_EQ(pictures[2].clip, "staff2001_");
    EXPECT_EQ(pictures[2].index, 2001);
    EXPECT_EQ(pictures[6].label, "예");
    EXPECT_EQ(pictures[7].label, "はい");
    EXPECT_EQ(pictures[7].edition, "ja");
    // Three rows of two characters at pixel 2 give 2*2 by 3*2, so 4 by 6. The second name sets no
    // pixel size and stays at 2 by 3.
    EXPECT_EQ(std::make_pair(pictures[8].w, pictures[8].h), std::make_pair(4, 6));
    EXPECT_EQ(std::make_pair(pictures[9].w, pictures[9].h), std::make_pair(2, 3));
}

TEST(AssetManifest, HasEveryNameTheGameAsksFor) {
    const auto doc = manifest();
    std::set<std::string> pictures, sounds;
    // Folders are dropped here: a name counts as known whichever folder holds it.
    for (const auto& p : expandPictures(doc)) pictures.insert(p.name);
    for (const auto& s : expandSounds(doc)) sounds.insert(s.name);

    // Misses are gathered and reported together at the end, so one run shows the full list.
    std::vector<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(TB_SOURCE_DIR "/game")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp" && ext != ".h") continue;
        for (const auto& ref : references(readFile(entry.path())))
            if (!knows(ref.sound ? sounds : pictures, ref))
                missing.push_back(fs::relative(entry.path(), TB_SOURCE_DIR).string() + ":" +
                                  std::to_string(ref.line) + ": " + ref.name +
                                  (ref.prefix ? "*" : ""));
    }
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "names the manifest lacks:" << list;
}

// The asset store offers pictures, regions and atlases by name alone, across all the folders
// of an edition: no two may share one.
TEST(AssetManifest, NoNameTwiceInTheFoldersOfOneEdition) {
    const auto pictures = expandPictures(manifest());
    for (const auto& edition : kEditions) {
        const auto folders = editionFolders(edition);
        std::map<std::string, std::string> seen;                // name -> folder
        // A set, because many pictures can share an atlas, which would otherwise clash with itself
        // below.
        std::set<std::pair<std::string, std::string>> atlases;  // (folder, atlas)
        for (const auto& p : pictures) {
            // Folders outside this edition are passed over, so another edition may use the same
            // name again.
            if (std::find(folders.begin(), folders.end(), p.folder) == folders.end()) continue;
            // When the name is already there, emplace changes nothing and returns the earlier
            // entry, which lets the message name both folders.
            auto [it, fresh] = seen.emplace(p.name, p.folder);
            EXPECT_TRUE(fresh) << p.name << " is in " << it->second << " and " << p.folder;
            if (!p.atlas.empty()) atlases.insert({p.folder, p.atlas});
        }
        // Atlases join the same map after the pictures, so an atlas clashes with a picture of its
        // name as well as with an atlas of its name in another folder.
        for (const auto& [folder, atlas] : atlases) {
            auto [it, fresh] = seen.emplace(atlas, folder);
            EXPECT_TRUE(fresh) << "atlas " << atlas << " of " << folder << " clashes with "
                               << it->second << "/" << atlas;
        }
    }
}

// The buttons of the bottom bar and of the more menu letter their labels at one size: each
// knows the labels of its row, in its own edition.
TEST(AssetManifest, ButtonsOfOneRowKnowTheLabelsOfTheirRow) {
    std::map<std::string, const Picture*> byName;
    const auto pictures = expandPictures(manifest());
    // Must be a reference: the map keeps addresses into the vector, and the address of a loop copy
    // would dangle. For the same reason the vector must not change while the map is in use.
    for (const auto& p : pictures) byName[p.folder + "/" + p.name] = &p;
    // A button missing from the manifest makes at() throw, which fails the test.
    const auto& home = *byName.at("ui_ja/homeBtn");
    EXPECT_EQ(home.rowLabels.size(), 6u);
    EXPECT_NE(std::find(home.rowLabels.begin(), home.rowLabels.end(), "メニュー"),
              home.rowLabels.end());
    const auto& tutorial = *byName.at("ui_ko/tutorialAgainBtn");
    EXPECT_EQ(tutorial.rowLabels,
              (std::vector<std::string>{"직원 도감", "아이템 상점", "도움말", "설정", "튜토리얼"}));
    EXPECT_TRUE(byName.at("ui_ko/logoutBtn")->rowLabels.empty()) << "a button on its own";
}

TEST(AssetManifest, FramesSortInFrameOrder) {
    std::map<std::string, std::vector<const Picture*>> clips;
    const auto pictures = expandPictures(manifest());
    // Pictures with a negative frame belong to no clip. The folder is in the key so that clips of
    // the same name in two editions stay apart.
    for (const auto& p : pictures)
        if (p.frame >= 0) clips[p.folder + "/" + p.clip].push_back(&p);
    ASSERT_FALSE(clips.empty());
    for (auto& [clip, frames] : clips) {
        // Sorts by name as text, where "_10" comes before "_2". A clip of eleven frames with
        // one-digit numbers would have frame 10 in third place and fail below; padded digits keep
        // the order.
        std::sort(frames.begin(), frames.end(),
                  [](const Picture* a, const Picture* b) { return a->name < b->name; });
        // Also shows that the frames of a clip start at 0 and have no gap or repeat.
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i]->frame, static_cast<int>(i)) << clip;
    }
}

TEST(AssetManifest, BadInputGivesAClearError) {
    // Three faults, all reported as ManifestError: a file that is not there, a picture with
    // neither size nor pixel rows, and a label for "ko" alone in a folder that spreads over the
    // editions.
    EXPECT_THROW(loadManifest(TB_BINARY_DIR "/no-such-manifest.json"), ManifestError);
    EXPECT_THROW(expandPictures(nlohmann::json::parse(R"({"pictures":[{"name":"a"}]})")),
                 ManifestError);
    EXPECT_THROW(
        expandPictures(nlohmann::json::parse(
            R"({"pictures":[{"name":"a","folder":"ui_*","size":[1,1],"label":{"ko":"x"}}]})")),
        ManifestError);
}

// The tables of both editions name staff and campus buildings whose pictures the screens build
// from the id: every one of them must be drawn.
TEST(AssetManifest, DrawsEveryStaffMemberAndBuildingOfBothEditions) {
    std::set<std::string> pictures;
    for (const auto& p : expandPictures(manifest())) pictures.insert(p.name);
    auto rows = [](const std::string& edition, const char* table, const char* row,
                   const char* key) {
        pugi::xml_document doc;
        const std::string file = TB_SOURCE_DIR "/data/" + edition + "/" + table + ".xml";
        // EXPECT and not ASSERT, because an ASSERT returns without a value and would not compile
        // in a lambda that returns the keys.
        EXPECT_TRUE(doc.load_file(file.c_str())) << file;
        std::vector<long> keys;
        // A row with no such child, or with text that is no number, reads as 0, and the test would
        // then ask for a picture such as "staff0_00".
        for (const auto& node : doc.document_element().children(row))
            keys.push_back(node.child(key).text().as_llong());
        // Without this, a misspelt row name would give no keys and the loops below would pass
        // without checking anything.
        EXPECT_FALSE(keys.empty()) << file;
        return keys;
    };
    for (const auto& edition : kEditions) {
        for (long id : rows(edition, "staffXML", "staff", "id")) {
            const std::string stem = "staff" + std::to_string(id);
            for (const auto& name : {stem + "_00", stem + "_01", stem + "Sit_00"})
                EXPECT_TRUE(pictures.count(name)) << edition << ": " << name;
        }
        for (long btype : rows(edition, "constructXML", "building", "btype")) {
            const std::string stem = "campus_t" + std::to_string(btype);
            // These two types are drawn as frames; only their first frame is asked for here.
            const bool animated = btype == 207 || btype == 213;
            // Whole-number division: 100 to 199 give 1 and need three pictures, so 101 asks for
            // "campus_t101_0" to "campus_t101_2". The remaining types have one picture with no
            // ending.
            const std::vector<std::string> names =
                animated           ? std::vector<std::string>{stem + "_0"}
                : btype / 100 == 1 ? std::vector<std::string>{stem + "_0", stem + "_1", stem + "_2"}
                                   : std::vector<std::string>{stem};
            for (const auto& name : names)
                EXPECT_TRUE(pictures.count(name)) << edition << ": " << name;
        }
    }
}

// The story shows the face of each line's speaker, and the CEO's at every grade he reaches.
TEST(AssetManifest, DrawsTheFaceOfEveryStorySpeakerOfBothEditions) {
    std::set<std::string> pictures;
    for (const auto& p : expandPictures(manifest())) pictures.insert(p.name);
    for (const auto& edition : kEditions) {
        pugi::xml_document doc;
        const std::string file = TB_SOURCE_DIR "/data/" + edition + "/storyXML.xml";
        ASSERT_TRUE(doc.load_file(file.c_str())) << file;
        // These five are checked even if no line of the story is theirs.
        std::set<long> speakers{1001, 2001, 3001, 4001, 5001};
        for (const auto& row : doc.document_element().children("dialog"))
            speakers.insert(row.child("char").text().as_llong());
        // More than the five ids put in above, so the story file itself must have added a speaker.
        EXPECT_GT(speakers.size(), 5u) << file;
        for (long id : speakers)
            EXPECT_TRUE(pictures.count("staff" + std::to_string(id) + "_01"))
                << edition << ": " << id;
    }
}

// What the build made: every picture as a PNG of its own or a region inside its atlas.
TEST(AssetFolders, HoldEveryPictureOfTheManifest) {
    const fs::path root = TB_BINARY_DIR "/assets";
    std::map<std::string, std::set<std::string>> byFolder;  // folder -> names found
    for (const auto& folder : kAssetFolders) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
        for (const auto& e : fs::directory_iterator(root / folder)) {
            const std::string file = e.path().filename().string();
            if (file.ends_with(".atlas.json")) {
                const auto atlas = nlohmann::json::parse(readFile(e.path()));
                const fs::path image = root / folder / atlas.at("image").get<std::string>();
                // An image that is absent or no PNG gives width 0, and the ASSERT stops before
                // regions are measured against it.
                const auto [w, h] = pngSize(image);
                ASSERT_GT(w, 0) << image;
                std::vector<SDL_Rect> placed;
                for (const auto& r : atlas.at("regions")) {
                    const SDL_Rect rect{r.at("x"), r.at("y"), r.at("w"), r.at("h")};
                    // A region may touch the right or lower edge of the image but not pass it.
                    EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= w &&
                                rect.y + rect.h <= h)
                        << r.dump();
                    // Each region is held against those placed before it, so each pair is compared
                    // once. Regions that only touch do not intersect.
                    for (const auto& other : placed)
                        EXPECT_FALSE(SDL_HasIntersection(&rect, &other)) << file << " " << r.dump();
                    placed.push_back(rect);
                    byFolder[folder].insert(r.at("name").get<std::string>());
                }
            } else if (file.ends_with(".png")) {
                // An atlas image lying in this folder comes through here too, under its own stem.
                byFolder[folder].insert(e.path().stem().string());
            }
        }
    }
    for (const auto& p : expandPictures(manifest())) {
        // Built-in pictures are kept outside the asset folders, so they are looked for as files of
        // their own, as PNG unless the manifest asks for jpg.
        if (p.folder == "builtin") {
            const bool jpg = p.params.value("format", "png") == "jpg";
            EXPECT_TRUE(
                fs::exists(fs::path(TB_BINARY_DIR "/builtin") / (p.name + (jpg ? ".jpg" : ".png"))))
                << p.name;
            continue;
        }
        // A folder that was not scanned yields an empty set here, so the picture is reported as
        // missing.
        EXPECT_TRUE(byFolder[p.folder].count(p.name)) << p.folder << "/" << p.name;
    }
}

TEST(AssetFolders, HoldEverySoundAsWavAndBothFonts) {
    const fs::path root = TB_BINARY_DIR "/assets";
    for (const auto& s : expandSounds(manifest())) {
        const std::string bytes = readFile(root / "sound" / (s.name + ".wav"));
        // The plain WAV header takes 44 bytes, so a longer file holds something after it. The
        // ASSERT also guards the substr calls below, which throw when they start past the end.
        ASSERT_GT(bytes.size(), 44u) << s.name;
        // "RIFF" opens the file and "WAVE" stands at byte 8; the four bytes between them hold a
        // size.
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << s.name;
        EXPECT_EQ(bytes.substr(8, 4), "WAVE") << s.name;
    }
    EXPECT_TRUE(fs::exists(root / "fonts" / "NanumBarunGothic.ttf"));
    for (const char* face :
         {"NanumBarunGothicBold.ttf", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"})
        EXPECT_TRUE(fs::exists(root / "fonts" / face)) << face;
}
