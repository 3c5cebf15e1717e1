#include "game/utils/EmbedAssets.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>

namespace game {

using platform::core::Ref;
using platform::display::Texture;

namespace {

// The pictures built into the app; a per-edition one ends in "_" and the language code.
constexpr std::array<std::string_view, 6> kBuiltIn = {
    "eventBackImg1_ko", "eventBackImg1_ja",          "eventBackImg6_ko",
    "eventBackImg6_ja", "eventSimulationBackImg_ko", "eventSimulationBackImg_ja",
};

std::filesystem::path& folder() {
    static std::filesystem::path path;
    return path;
}

std::map<std::string, Ref<Texture>>& cache() {
    static std::map<std::string, Ref<Texture>> held;
    return held;
}

}  // namespace

void EmbedAssets::setFolder(std::filesystem::path path) {
    folder() = std::move(path);
}

Ref<Texture> EmbedAssets::getTexture(const std::string& name) {
    if (auto it = cache().find(name); it != cache().end()) return it->second;
    // Only the fixed names are looked for, so no text can lead the lookup elsewhere.
    if (std::find(kBuiltIn.begin(), kBuiltIn.end(), name) == kBuiltIn.end()) {
        std::fprintf(stderr, "no built-in picture \"%s\"\n", name.c_str());
        return Texture::placeholder();
    }
    Ref<Texture> texture = Texture::fromFile((folder() / (name + ".jpg")).string());
    texture->setName(name);
    cache().emplace(name, texture);
    return texture;
}

void EmbedAssets::dispose(const std::string& name) {
    cache().erase(name);
}

void EmbedAssets::reset() {
    cache().clear();
    folder().clear();
}

}  // namespace game
