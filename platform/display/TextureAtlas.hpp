#pragma once
// Named regions of one texture. Frames of an animation are the regions whose names share a
// prefix, in name order ("walk_01", "walk_02", ...).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Texture.hpp"

namespace platform::display {

class TextureAtlas : public core::RefCounted {
public:
    explicit TextureAtlas(core::Ref<Texture> texture) : texture_(std::move(texture)) {}

    void addRegion(const std::string& name, Rectangle region, std::optional<Rectangle> frame = {});
    // The region's texture (the same object on every call), or null when there is none.
    core::Ref<Texture> texture(const std::string& name) const;
    std::vector<core::Ref<Texture>> textures(const std::string& prefix = "") const;
    std::vector<std::string> names(const std::string& prefix = "") const;
    Texture* atlasTexture() const { return texture_.get(); }

private:
    core::Ref<Texture> texture_;
    std::map<std::string, core::Ref<Texture>> regions_;
};

}  // namespace platform::display
