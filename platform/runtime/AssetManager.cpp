/*
 * Loads queued folders of assets bit by bit and serves them by name. loadQueue walks the folders
 * into one flat list, step loads a few files of it per call through loadFile, and the getters look
 * the results up in one map per kind. Atlas files are read twice: while listing, to learn which
 * pictures belong to them, and while loading, to cut out their regions. Regions and plain pictures
 * go into the same map, so they share one set of names.
 */
#include "platform/runtime/AssetManager.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_log.h>

#include <algorithm>
#include <cctype>

#include "platform/display/FontRegistry.hpp"
#include "platform/runtime/AtomicFile.hpp"
#include "platform/runtime/Json.hpp"

namespace platform::runtime {

namespace {

constexpr const char* kAtlasSuffix = ".atlas.json";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

enum class Kind { Picture, Atlas, Sound, Font, Other };

Kind kindOf(const std::filesystem::path& file) {
    std::string name = lower(file.filename().string());
    // Tested before the extension, because the extension of "ui.atlas.json" is only ".json" and
    // would end in Other.
    if (endsWith(name, kAtlasSuffix)) return Kind::Atlas;
    std::string ext = lower(file.extension().string());
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp") return Kind::Picture;
    if (ext == ".wav" || ext == ".ogg") return Kind::Sound;
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") return Kind::Font;
    return Kind::Other;
}

// The asset's name: the file name without its extension (an atlas without ".atlas.json").
std::string assetName(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // The 11 is the length of kAtlasSuffix and must change with it: "UI.Atlas.json" gives "UI".
    // Only the comparison is in lower case; the name keeps its own letters.
    if (endsWith(lower(name), kAtlasSuffix)) return name.substr(0, name.size() - 11);
    return file.stem().string();
}

// The picture an atlas file names; only a plain file name beside it, never a path elsewhere.
std::optional<std::filesystem::path> atlasPicture(const std::filesystem::path& atlasFile,
                                                  const nlohmann::json& doc) {
    std::optional<std::string> image = Json::text(doc, "image");
    if (!image || image->empty() || *image == "." || *image == ".." ||
        image->find_first_of("/\\") != std::string::npos) {
        return std::nullopt;
    }
    return atlasFile.parent_path() / *image;
}

}  // namespace

// At least one file per step: with 0 step() would never advance and a load would never end.
AssetManager::AssetManager(SoundMixer& mixer, size_t filesPerStep)
    : mixer_(mixer), filesPerStep_(std::max<size_t>(filesPerStep, 1)) {}

void AssetManager::enqueue(const std::filesystem::path& folder) {
    queue_.push_back(folder);
}

// Starts a new list, so files still waiting from an unfinished load are dropped. Assets already
// loaded stay until one of the same name replaces them.
void AssetManager::loadQueue(Progress onProgress) {
    onProgress_ = std::move(onProgress);
    files_.clear();
    loaded_ = 0;
    for (const std::filesystem::path& folder : queue_) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "asset folder %s is missing", folder.c_str());
            continue;
        }
        std::vector<std::filesystem::path> found;
        // With an error code the walk does not throw: a folder that cannot be read further ends
        // the loop, and the files found so far are still loaded.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) found.push_back(it->path());
        }
        // Name order within a folder, so that a name found twice resolves the same every run.
        std::sort(found.begin(), found.end());
        // Atlas pictures must be known before the first file loads: "a.png" sorts before a
        // "b.atlas.json" that names it, and would by then be loaded as a plain picture.
        for (const auto& file : found) {
            if (kindOf(file) != Kind::Atlas) continue;
            nlohmann::json doc = Json::parse(AtomicFile::read(file).value_or("")).value_or(nullptr);
            if (auto picture = atlasPicture(file, doc)) atlasPictures_.insert(*picture);
        }
        // Only the files inside a folder are sorted. Folders keep the order of enqueue, so when a
        // name clashes the later folder wins.
        files_.insert(files_.end(), found.begin(), found.end());
    }
    queue_.clear();
    // Set even when no file was found, so that the next step() still reports 1 and the caller
    // learns of the end.
    loading_ = true;
}

void AssetManager::step() {
    if (!loading_) return;
    for (size_t n = 0; n < filesPerStep_ && loaded_ < files_.size(); ++n) {
        loadFile(files_[loaded_++]);
    }
    // The load is closed before the report, so the callback sees isLoading() false and an exact 1,
    // and a loadQueue called from it is not wiped here afterwards.
    if (loaded_ == files_.size()) {
        loading_ = false;
        files_.clear();
        loaded_ = 0;
    }
    // Taken out first: the last report may start another load.
    Progress report = onProgress_;
    if (report) report(progress());
}

double AssetManager::progress() const {
    if (!loading_) return 1;
    // An empty list counts as 0 until step() closes the load; this also avoids dividing by zero.
    return files_.empty() ? 0 : static_cast<double>(loaded_) / files_.size();
}

void AssetManager::loadFile(const std::filesystem::path& file) {
    std::string name = assetName(file);
    switch (kindOf(file)) {
        case Kind::Picture:
            // Skipped so that the whole sheet does not turn up as a picture of its own. The set is
            // kept from load to load until purge().
            if (!atlasPictures_.count(file)) loadPicture(file, name);
            break;
        case Kind::Atlas:
            loadAtlas(file, name);
            break;
        case Kind::Sound:
            // A failed load stores nothing, so an earlier sound of that name stays and getSound
            // needs no null check on what it finds.
            if (core::Ref<Sound> sound = mixer_.load(file.string())) sounds_[name] = sound;
            break;
        case Kind::Font:
            // Only the path is kept; registerFont hands the file to the font registry when it is
            // wanted.
            fonts_[name] = file;
            break;
        case Kind::Other:
            break;
    }
}

void AssetManager::loadPicture(const std::filesystem::path& file, const std::string& name) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot read picture %s: %s", file.c_str(),
                    IMG_GetError());
        return;
    }
    addTexture(name, display::Texture::fromSurface(surface, name));
    SDL_FreeSurface(surface);
}

// A bad document or picture gives up the whole atlas and leaves the maps as they were, while a bad
// region costs only itself.
void AssetManager::loadAtlas(const std::filesystem::path& file, const std::string& name) {
    nlohmann::json doc = Json::parse(AtomicFile::read(file).value_or("")).value_or(nullptr);
    std::optional<std::filesystem::path> pictureFile = atlasPicture(file, doc);
    if (!doc.is_object() || !pictureFile || !doc.contains("regions") ||
        !doc["regions"].is_array()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "atlas %s is unreadable", file.c_str());
        return;
    }
    SDL_Surface* surface = IMG_Load(pictureFile->c_str());
    if (surface == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot read atlas picture %s: %s",
                    pictureFile->c_str(), IMG_GetError());
        return;
    }
    display::Rectangle bounds{0, 0, double(surface->w), double(surface->h)};
    auto atlas = core::makeRef<display::TextureAtlas>(display::Texture::fromSurface(surface, name));
    SDL_FreeSurface(surface);
    for (const nlohmann::json& region : doc["regions"]) {
        std::optional<std::string> regionName = Json::text(region, "name");
        auto x = Json::whole(region, "x"), y = Json::whole(region, "y");
        auto w = Json::whole(region, "w"), h = Json::whole(region, "h");
        // The zeros only let the rectangle be built; a region with a number missing is still
        // skipped by the test below.
        display::Rectangle r{double(x.value_or(0)), double(y.value_or(0)), double(w.value_or(0)),
                             double(h.value_or(0))};
        // The region must lie wholly inside the picture and not be empty: in a picture 64 wide, x
        // 48 with w 16 just fits and w 17 does not.
        bool inside = r.x >= 0 && r.y >= 0 && r.right() <= bounds.width &&
                      r.bottom() <= bounds.height && !r.isEmpty();
        if (!regionName || regionName->empty() || !x || !y || !w || !h || !inside) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "atlas %s: region %s skipped", file.c_str(),
                        regionName.value_or("(unnamed)").c_str());
            continue;
        }
        atlas->addRegion(*regionName, r);
        addTexture(*regionName, atlas->texture(*regionName));
    }
    // Stored even when every region was skipped, so getTextureAtlas can return an atlas without
    // regions.
    atlases_[name] = atlas;
}

// Loading a folder again without purge() or removeTexture also gives this warning, and the new
// texture takes the place of the old one.
void AssetManager::addTexture(const std::string& name, core::Ref<display::Texture> texture) {
    if (textures_.count(name)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "picture \"%s\" found twice; the later one wins",
                    name.c_str());
    }
    textures_[name] = std::move(texture);
}

// The kind is part of the key, so a sound and a picture of the same name are reported separately.
// The set outlives purge(), so a name is not reported again after a reload.
void AssetManager::missing(const char* kind, const std::string& name) const {
    // Once per name, so a missing picture drawn every frame does not flood the output.
    if (reported_.insert(std::string(kind) + ":" + name).second) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "no %s \"%s\" among the assets", kind,
                    name.c_str());
    }
}

bool AssetManager::hasTexture(const std::string& name) const {
    return textures_.count(name) > 0;
}

core::Ref<display::Texture> AssetManager::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    missing("picture named", name);
    return display::Texture::placeholder();
}

std::vector<core::Ref<display::Texture>> AssetManager::getTextures(
    const std::string& prefix) const {
    std::vector<core::Ref<display::Texture>> out;
    // The map is sorted, so names with the same prefix stand together and the scan can stop at the
    // first that differs. The order is by character, not by number: "walk_10" comes before
    // "walk_2".
    for (auto it = textures_.lower_bound(prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->second);
    }
    if (out.empty()) missing("picture whose name starts with", prefix);
    return out;
}

core::Ref<display::TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    if (it != atlases_.end()) return it->second;
    missing("atlas named", name);
    return nullptr;
}

bool AssetManager::hasSound(const std::string& name) const {
    return sounds_.count(name) > 0;
}

core::Ref<Sound> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second;
    missing("sound named", name);
    // Made at the first miss and then shared by all missing names; it is mutable because the
    // lookup is const.
    if (!silence_) silence_ = core::makeRef<Sound>(mixer_, nullptr, 0, "");
    return silence_;
}

// Stays quiet about an unknown name; registerFont does the reporting.
std::optional<std::filesystem::path> AssetManager::fontFile(const std::string& name) const {
    auto it = fonts_.find(name);
    if (it == fonts_.end()) return std::nullopt;
    return it->second;
}

bool AssetManager::registerFont(const std::string& family, const std::string& name) const {
    std::optional<std::filesystem::path> file = fontFile(name);
    if (!file) {
        missing("font named", name);
        return false;
    }
    return display::FontRegistry::registerFont(family, file->string());
}

bool AssetManager::removeTexture(const std::string& name) {
    return textures_.erase(name) > 0;
}

// Whoever still holds a Ref keeps that asset. A load under way is broken off without a last
// report, since step() does nothing once loading_ is false. The callback, the reported names and
// the silent sound stay.
void AssetManager::purge() {
    queue_.clear();
    files_.clear();
    loaded_ = 0;
    loading_ = false;
    textures_.clear();
    atlases_.clear();
    sounds_.clear();
    fonts_.clear();
    atlasPictures_.clear();
}

}  // namespace platform::runtime
