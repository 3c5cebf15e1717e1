#pragma once
// The large still pictures that ship inside the app rather than in the asset folders (the
// event popups' backgrounds). Each is made into a texture when first asked for and kept until
// released by name, so only the pictures of open popups are held.
#include <filesystem>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Texture.hpp"

namespace game {

class EmbedAssets {
public:
    // Where the app's built-in pictures lie; the entry class sets it once at start.
    static void setFolder(std::filesystem::path folder);

    // The same texture on every call until `dispose`. A name that is not a built-in picture
    // gives a message and the missing-picture stand-in.
    static platform::core::Ref<platform::display::Texture> getTexture(const std::string& name);
    // Lets go of the texture; the next `getTexture` makes it anew. Nothing for a name not held.
    static void dispose(const std::string& name);

    // Forgets the folder and every texture (for tests).
    static void reset();
};

}  // namespace game
