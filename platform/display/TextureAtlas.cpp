/*
 * Keeps sub-textures of one texture in a map sorted by name, so that a prefix search is a walk
 * over neighbouring entries.
 */
#include "platform/display/TextureAtlas.hpp"

namespace platform::display {

void TextureAtlas::addRegion(const std::string& name, Rectangle region,
                             std::optional<Rectangle> frame) {
    // Adding a name again replaces its texture; holders of the old one keep it.
    regions_[name] = Texture::fromTexture(texture_, region, frame, name);
}

core::Ref<Texture> TextureAtlas::texture(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<core::Ref<Texture>> TextureAtlas::textures(const std::string& prefix) const {
    std::vector<core::Ref<Texture>> out;
    // Names sharing a prefix lie together, so the first mismatch ends the walk. The order is by
    // character: "walk_10" comes before "walk_2". An empty prefix matches every region.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::names(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& t : textures(prefix)) out.push_back(t->name());
    return out;
}

}  // namespace platform::display
