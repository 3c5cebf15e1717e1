#pragma once
// Files compiled into the program (tables, text packs). A bundle is made by tb_embed() in CMake.
#include <optional>
#include <span>
#include <string_view>

namespace tb::embedded {

struct File {
    std::string_view path;
    std::string_view bytes;
};

using Bundle = std::span<const File>;

std::optional<std::string_view> find(Bundle bundle, std::string_view path);

}  // namespace tb::embedded

// Declares the accessor of the bundle that tb_embed(target NAME ...) generated.
#define TB_EMBEDDED_BUNDLE(name) ::tb::embedded::Bundle tb_embedded_bundle_##name()
