#pragma once
// Shared pages that pictures, atlas pictures and the glyphs of text are copied onto as they are
// made, so that what is drawn one after another shares a texture and batches into one draw.
// Every page starts with a block of plain white for coloured quads. Pictures are packed onto a
// page of full size, its rows filled from the top, but the page's surface reaches only down to
// the lowest picture (its height doubling as pictures come): rows below are memory never
// touched, and an upload takes only the rows above. So a page that holds little is small.
// Pages are held by the textures on them and go when the last one does.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/display/RectPacker.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/TextureSource.hpp"

namespace platform::display {

class TexturePages {
public:
    struct Placed {
        core::Ref<TextureSource> page;
        Rectangle region;
    };

    // Pages `pageSize` pixels wide and at most as tall, beginning `firstHeight` tall; pictures
    // wider or taller than half of `pageSize` get no place.
    explicit TexturePages(int pageSize, int firstHeight = 256);

    // The pages the app's pictures and glyphs share.
    static TexturePages& shared();

    // Copies `rgba` onto a page, its edge pixels repeated once around it so that smoothed
    // drawing does not take in a neighbour; none when it is too big for a page.
    std::optional<Placed> place(SDL_Surface* rgba);
    // The white block of a page with room, for a quad with no picture beside it.
    core::Ref<TextureSource> anyPage();
    int largestSide() const { return pageSize_ / 2; }
    // The size of each page in use, in pixels.
    std::vector<SDL_Point> pageSizes();

    // The size of the white block at each page's top left corner. Bigger than one texel: SDL's
    // software renderer loses a single texel at a clip edge.
    static constexpr int whiteSize = 8;

private:
    struct Page {
        core::Weak<TextureSource> source;
        RectPacker packer;
        // The full page's pixels, mapped for the page's life; rows are only made as drawn on.
        std::shared_ptr<void> pixels;
    };
    core::Ref<TextureSource> newPage();
    // Makes the page's surface at least `bottom` pixels tall, over the same pixels.
    static bool reach(TextureSource& page, int bottom);
    void forgetUnused();

    int pageSize_, firstHeight_;
    std::vector<Page> pages_;
};

}  // namespace platform::display
