#pragma once
// The app's pictures, atlases, sounds and font files, loaded from queued folders (sub-folders
// included) a few files per frame, and found by file name without extension (an atlas region
// by its own name). A name that is not there gives a message and a stand-in: the checker
// placeholder for a picture, a silent sound for a sound.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Sound.hpp"
#include "platform/runtime/SoundMixer.hpp"

namespace platform::runtime {

class AssetManager {
public:
    using Progress = std::function<void(double ratio)>;

    explicit AssetManager(SoundMixer& mixer, size_t filesPerStep = 8);

    // Nothing is read until loadQueue.
    void enqueue(const std::filesystem::path& folder);
    // Lists the queued folders; each step() then loads the next files and reports the share
    // done, from 0 to exactly 1 once every file is in.
    void loadQueue(Progress onProgress);
    // One frame's share of the loading.
    void step();
    bool isLoading() const { return loading_; }
    double progress() const;

    bool hasTexture(const std::string& name) const;
    core::Ref<display::Texture> getTexture(const std::string& name) const;
    // Every picture (atlas regions included) whose name starts with `prefix`, in name order.
    std::vector<core::Ref<display::Texture>> getTextures(const std::string& prefix = "") const;
    core::Ref<display::TextureAtlas> getTextureAtlas(const std::string& name) const;
    bool hasSound(const std::string& name) const;
    core::Ref<Sound> getSound(const std::string& name) const;
    // The path of a queued font file, by file name without extension.
    std::optional<std::filesystem::path> fontFile(const std::string& name) const;
    // Registers that font file with the text engine under `family`; false when it is unknown
    // or unreadable.
    bool registerFont(const std::string& family, const std::string& name) const;

    // Forgets one picture, so that it is freed once nothing shows it any more; a later load
    // of its folder brings it back. False when there is none of that name. An atlas region
    // goes from the index, but its pixels stay with the atlas.
    bool removeTexture(const std::string& name);
    // Drops every loaded asset and the queue.
    void purge();

private:
    void loadFile(const std::filesystem::path& file);
    void loadPicture(const std::filesystem::path& file, const std::string& name);
    void loadAtlas(const std::filesystem::path& file, const std::string& name);
    void addTexture(const std::string& name, core::Ref<display::Texture> texture);
    void missing(const char* kind, const std::string& name) const;

    SoundMixer& mixer_;
    size_t filesPerStep_;
    std::vector<std::filesystem::path> queue_;
    std::vector<std::filesystem::path> files_;
    size_t loaded_ = 0;
    bool loading_ = false;
    Progress onProgress_;

    std::map<std::string, core::Ref<display::Texture>> textures_;
    std::map<std::string, core::Ref<display::TextureAtlas>> atlases_;
    std::map<std::string, core::Ref<Sound>> sounds_;
    std::map<std::string, std::filesystem::path> fonts_;
    // Pictures that an atlas file in the same folder names; loaded through the atlas.
    std::set<std::filesystem::path> atlasPictures_;
    mutable std::set<std::string> reported_;
    mutable core::Ref<Sound> silence_;
};

}  // namespace platform::runtime
