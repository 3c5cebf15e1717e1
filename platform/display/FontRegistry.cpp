/*
 * Maps family names to font files and opens each font once per family, pixel size and weight.
 * registerFont() tests a file and stores its path; font() resolves a family to a path, then reuses
 * an open font or opens one. A single static Registry holds the paths, the open fonts and the
 * record of unknown families. It owns the fonts, so a pointer from font() must not be used after
 * its family is registered again or reset() runs.
 */
#include "platform/display/FontRegistry.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "platform/display/GlyphCache.hpp"

namespace platform::display {
namespace {

void close(TTF_Font* font) {
    // Glyphs are cached by font pointer, so they go first: a font opened later could get the same
    // address and would be given the old font's glyphs.
    GlyphCache::forget(font);
    TTF_CloseFont(font);
}

struct Registry {
    std::vector<std::pair<std::string, std::string>> files;  // family, path; in order
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open;
    std::set<std::string> reported;
    std::vector<std::string> missing;

    const std::string* pathOf(const std::string& family) const {
        for (auto& [f, p] : files)
            if (f == family) return &p;
        return nullptr;
    }
    void closeAll() {
        for (auto& [key, font] : open) close(font);
        open.clear();
    }
    // The program's end closes what is still open; the glyph cache may be gone by then.
    ~Registry() {
        for (auto& [key, font] : open) TTF_CloseFont(font);
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

bool ready() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    std::fprintf(stderr, "text: font engine failed to start: %s\n", TTF_GetError());
    return false;
}

}  // namespace

bool FontRegistry::registerFont(const std::string& family, const std::string& path) {
    if (!ready()) return false;
    // Opened only to test the file, at an arbitrary size; the sizes really needed are opened by
    // font().
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
    if (!probe) {
        std::fprintf(stderr, "text: cannot read font \"%s\" for family \"%s\": %s\n", path.c_str(),
                     family.c_str(), TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    auto& r = registry();
    // Fonts opened from the old file must go, or font() would keep finding them under the same
    // key.
    std::erase_if(r.open, [&](auto& entry) {
        if (std::get<0>(entry.first) != family) return false;
        close(entry.second);
        return true;
    });
    std::erase_if(r.files, [&](auto& f) { return f.first == family; });
    r.files.emplace_back(family, path);
    // The family may be reported again if it is ever unknown later, while `missing` keeps its
    // entry until reset().
    r.reported.erase(family);
    return true;
}

bool FontRegistry::isRegistered(const std::string& family) {
    return registry().pathOf(family) != nullptr;
}

std::vector<std::string> FontRegistry::families() {
    std::vector<std::string> out;
    for (auto& [f, p] : registry().files) out.push_back(f);
    return out;
}

std::vector<std::string> FontRegistry::missingFamilies() {
    return registry().missing;
}

TTF_Font* FontRegistry::font(const std::string& family, int pixelSize, bool bold) {
    auto& r = registry();
    const std::string* path = r.pathOf(family);
    std::string used = family;
    if (!path) {
        // An empty family asks for the default (the first registered) and is no mistake.
        if (!family.empty() &&
            std::find(r.missing.begin(), r.missing.end(), family) == r.missing.end())
            r.missing.push_back(family);
        if (!family.empty() && r.reported.insert(family).second)
            std::fprintf(stderr, "text: no font registered under the family \"%s\"%s\n",
                         family.c_str(), r.files.empty() ? "" : "; using the first one");
        if (r.files.empty()) return nullptr;
        used = r.files.front().first;
        path = &r.files.front().second;
    }
    // A bold face of its own draws cleaner strokes than the regular one thickened.
    if (const std::string* face = bold ? r.pathOf(used + "-bold") : nullptr) {
        used += "-bold";
        path = face;
        // The face is already bold and must not be thickened too. With such a face registered,
        // "ko" in bold at 24 is cached as "ko-bold", 24, false.
        bold = false;
    }
    auto key = std::make_tuple(used, pixelSize, bold);
    if (auto it = r.open.find(key); it != r.open.end()) return it->second;
    if (!ready()) return nullptr;
    TTF_Font* f = TTF_OpenFont(path->c_str(), pixelSize);
    if (!f) {
        std::fprintf(stderr, "text: cannot open font \"%s\": %s\n", path->c_str(), TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // Only a font that opened is stored, so a failed one is tried and reported again at the next
    // request.
    r.open[key] = f;
    return f;
}

void FontRegistry::reset() {
    auto& r = registry();
    r.closeAll();
    r.files.clear();
    r.reported.clear();
    r.missing.clear();
}

}  // namespace platform::display
