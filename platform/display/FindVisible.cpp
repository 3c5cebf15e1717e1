/*
 * Searches a display tree recursively and returns at the first match; a hidden object ends its
 * branch before its name or children are looked at.
 */
#include "platform/display/FindVisible.hpp"

#include "platform/display/Sprite.hpp"

namespace platform::display {

DisplayObject* findVisible(DisplayObject& root, std::string_view name) {
    if (!root.visible()) return nullptr;
    if (root.name() == name) return &root;
    if (auto* sprite = dynamic_cast<Sprite*>(&root))
        for (auto& child : sprite->children())
            if (auto* hit = findVisible(*child, name)) return hit;
    return nullptr;
}

}  // namespace platform::display
