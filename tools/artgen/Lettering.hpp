#pragma once
// Text for labels in pictures and on the contact sheet, in the edition's own font.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "tools/artgen/Canvas.hpp"

namespace tb::artgen {

enum class Align { Left, Centre };

class Lettering {
public:
    // fontFiles: edition ("ko", "ja") -> TrueType file; "ko" also serves pictures of no edition.
    explicit Lettering(std::map<std::string, std::string> fontFiles);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // Renders one line; crisp text has no soft edges, for small pixel-art labels.
    Canvas render(const std::string& text, const std::string& edition, int size, Rgba color,
                  bool crisp);
    // The largest size up to maxSize at which text fits the box (with room for an outline).
    int fittingSize(const std::string& text, const std::string& edition, SDL_Rect box, int maxSize,
                    bool outline);
    // Writes text in the box, centred vertically, at the largest size up to maxSize that fits,
    // with a one-pixel dark outline when outline is set.
    void draw(Canvas& canvas, const std::string& text, const std::string& edition, SDL_Rect box,
              int maxSize, Rgba color, bool crisp, const Rgba* outline,
              Align align = Align::Centre);

private:
    TTF_Font* font(const std::string& edition, int size);

    std::map<std::string, std::string> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

}  // namespace tb::artgen
