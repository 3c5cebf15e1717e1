/*
 * Renders single lines of text through SDL_ttf and fits them into boxes on a Canvas. draw() asks
 * fittingSize() for a size, renders the glyphs and blends them in place. All steps get their fonts
 * from font(), which opens each edition and size once and keeps it until the Lettering is
 * destroyed.
 */
#include "tools/artgen/Lettering.hpp"

#include <algorithm>
#include <stdexcept>

namespace tb::artgen {

Lettering::Lettering(std::map<std::string, std::string> fontFiles) : files_(std::move(fontFiles)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

Lettering::~Lettering() {
    // Fonts must be closed while the library is still running, so TTF_Quit() comes last.
    for (auto& [key, f] : open_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* Lettering::font(const std::string& edition, int size) {
    // Resolving the fallback before building the key lets an unknown or empty edition share the
    // "ko" handles. The cache owns the returned font, so callers must not close it.
    const std::string which = files_.count(edition) ? edition : "ko";
    auto key = std::make_pair(which, size);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    auto file = files_.find(which);
    if (file == files_.end()) throw std::runtime_error("no font for edition " + which);
    TTF_Font* f = TTF_OpenFont(file->second.c_str(), size);
    if (!f) throw std::runtime_error("cannot open font " + file->second + ": " + TTF_GetError());
    open_[key] = f;
    return f;
}

Canvas Lettering::render(const std::string& text, const std::string& edition, int size, Rgba color,
                         bool crisp) {
    TTF_Font* f = font(edition, size);
    const SDL_Color c{color.r, color.g, color.b, color.a};
    SDL_Surface* s = crisp ? TTF_RenderUTF8_Solid(f, text.c_str(), c)
                           : TTF_RenderUTF8_Blended(f, text.c_str(), c);
    if (!s) throw std::runtime_error("cannot render \"" + text + "\": " + TTF_GetError());
    // The Canvas takes over the surface and frees it.
    return Canvas(s);
}

int Lettering::fittingSize(const std::string& text, const std::string& edition, SDL_Rect box,
                           int maxSize, bool outline) {
    const int margin = outline ? 2 : 0;
    // Size 6 is the floor and is returned unmeasured, so very long text can still overrun the box.
    // Height is judged by the ascent alone, so descenders may reach below the box.
    int size = std::max(6, maxSize);
    for (; size > 6; --size) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font(edition, size), text.c_str(), &w, &h);
        if (w + margin <= box.w && TTF_FontAscent(font(edition, size)) + margin <= box.h) break;
    }
    return size;
}

void Lettering::draw(Canvas& canvas, const std::string& text, const std::string& edition,
                     SDL_Rect box, int maxSize, Rgba color, bool crisp, const Rgba* outline,
                     Align align) {
    if (text.empty()) return;
    const int margin = outline ? 2 : 0;
    const int size = fittingSize(text, edition, box, maxSize, outline != nullptr);
    Canvas glyphs = render(text, edition, size, color, crisp);
    // Centre the part above the baseline, not the line box, so labels sit in the middle.
    const int ascent = TTF_FontAscent(font(edition, size));
    const int x = align == Align::Left ? box.x + margin : box.x + (box.w - glyphs.width()) / 2;
    const int y = box.y + (box.h - ascent) / 2;
    // Eight copies, each shifted by one pixel, form the outline; they go down first so that the
    // glyphs cover their middle.
    if (outline) {
        Canvas shadow = render(text, edition, size, *outline, crisp);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) canvas.draw(shadow, x + dx, y + dy);
    }
    canvas.draw(glyphs, x, y);
}

}  // namespace tb::artgen
