#pragma once
// Text in a box: line breaks, wrapping (Korean and Latin at spaces, Japanese between any two
// characters, a word too long for the line inside it; no line starts with closing punctuation or
// small kana, none ends with an opening bracket), horizontal and vertical alignment, and an
// optional shrink-to-fit. The text is laid out in stage units and drawn as glyphs of the
// output's scale from shared pages, in white tinted with its colour; what overflows the box is
// cut off.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = "", std::string fontName = "",
              double fontSize = 12, uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string family);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }
    bool bold() const { return bold_; }
    void setBold(bool on);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    // Lines longer than the box break onto the next (on by default).
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // Shrinks the font until the text fits the box.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
    void setSize(double width, double height);

    // Where the laid-out text lies in the box, and the lines and size it was laid out with.
    Rectangle textBounds() const;
    const std::vector<std::string>& lines() const;
    double usedFontSize() const;

    void render(render::Painter& painter) const override;
    std::string describe() const override;
    const char* kind() const override { return "TextField"; }

protected:
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }

private:
    void invalidate() { dirty_ = true; }
    void layout() const;
    void placeGlyphs(double scale) const;

    double w_, h_;
    std::string text_, fontName_;
    double fontSize_;
    uint32_t color_;
    bool bold_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool wordWrap_ = true;
    bool autoScale_ = false;

    // Laid out on demand after a change.
    mutable bool dirty_ = true;
    mutable bool missingFont_ = false;
    mutable std::vector<std::string> lines_;
    mutable std::vector<Rectangle> lineBoxes_;
    mutable double rasterScale_ = 0;
    mutable double usedSize_ = 0;
    mutable Rectangle textBounds_;
    // The glyphs at rasterScale_, in output pixels from the box's top left corner.
    struct PlacedGlyph {
        Rectangle rect;
        core::Ref<TextureSource> page;
        Rectangle region;
    };
    mutable std::vector<PlacedGlyph> glyphs_;
};

}  // namespace platform::display
