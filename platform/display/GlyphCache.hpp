#pragma once
// Glyphs drawn once per font (family, size and weight) onto shared pages, in white, so that
// text fields draw their characters as quads from those pages and batch with each other.
#include <cstdint>

#include "platform/core/Ref.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/TextureSource.hpp"

typedef struct _TTF_Font TTF_Font;

namespace platform::display {

class GlyphCache {
public:
    struct Glyph {
        // Null for a glyph with nothing to draw (a space).
        core::Ref<TextureSource> page;
        Rectangle region;
        // Where the picture lies in the character drawn on its own, at the top of the line.
        int x = 0, y = 0;
    };

    static const Glyph& glyph(TTF_Font* font, uint32_t codepoint);
    // Drops the glyphs of a font that is about to be closed.
    static void forget(TTF_Font* font);
};

}  // namespace platform::display
