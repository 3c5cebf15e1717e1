#include "platform/display/TextField.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "platform/display/FontRegistry.hpp"
#include "platform/display/GlyphCache.hpp"
#include "platform/render/Painter.hpp"

namespace platform::display {
namespace {

constexpr int smallestSize = 4;
constexpr uint32_t placeholderColor = 0xFF00FF;

int textWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Byte length of the UTF-8 character that starts at s[i] (1 for a stray byte).
size_t charLength(const std::string& s, size_t i) {
    unsigned char c = s[i];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::min(n, s.size() - i);
}

// The character that starts at s[i]; a stray or cut byte stands for itself.
uint32_t codepoint(const std::string& s, size_t i) {
    size_t n = charLength(s, i);
    auto byte = [&](size_t k) { return uint32_t(static_cast<unsigned char>(s[i + k])); };
    switch (n) {
        case 2:
            return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3:
            return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        case 4:
            return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
                   (byte(3) & 0x3F);
        default:
            return byte(0);
    }
}

std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r')
            out.emplace_back();
        else
            out.back() += text[i];
    }
    return out;
}

// Characters that no line may start with, and those no line may end with.
constexpr std::string_view noLineStart[] = {
    "、", "。", "，", "．", "！", "？", "）", "」", "』", "】", "〉", "》", "ー", "…",
    "・", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ",
    "ォ", "ッ", "ャ", "ュ", "ョ", "!",  "?",  ",",  ".",  ")",  "]",  ":",  ";"};
constexpr std::string_view noLineEnd[] = {"（", "「", "『", "【", "〈", "《", "(", "["};

bool isOneOf(std::string_view c, std::span<const std::string_view> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

// Kana, kanji and full-width forms (all three bytes long in UTF-8): Japanese, which may break
// between any two characters.
bool breaksAnywhere(std::string_view c) {
    if (c.size() != 3) return false;
    uint32_t u = (c[0] & 0x0F) << 12 | (c[1] & 0x3F) << 6 | (c[2] & 0x3F);
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF00 && u <= 0xFF9F);
}

// How good a break between characters a and b is: 0 never (closing punctuation would start a
// line or an opening bracket end one), 1 only inside a word that does not fit, 2 between words.
int breakRank(std::string_view a, std::string_view b) {
    if (isOneOf(b, noLineStart) || isOneOf(a, noLineEnd)) return 0;
    return a == " " || b == " " || breaksAnywhere(a) || breaksAnywhere(b) ? 2 : 1;
}

// Greedy lines no wider than `maxWidth`, each cut at the last of the best breaks that fit (else
// before the character that does not fit); the spaces at a cut are dropped.
std::vector<std::string> wrap(TTF_Font* font, const std::string& paragraph, int maxWidth) {
    std::vector<size_t> at{0};  // where each character starts, and the end
    while (at.back() < paragraph.size()) at.push_back(at.back() + charLength(paragraph, at.back()));
    size_t count = at.size() - 1;
    auto text = [&](size_t from, size_t to) {
        return paragraph.substr(at[from], at[to] - at[from]);
    };
    auto ch = [&](size_t i) {
        return std::string_view(paragraph).substr(at[i], at[i + 1] - at[i]);
    };

    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = std::min(start + 1, count);
        while (end < count && textWidth(font, text(start, end + 1)) <= maxWidth) ++end;
        if (end == count) break;
        size_t cut = end;
        for (int best = 0, j = int(end); j > int(start); --j) {
            int rank = breakRank(ch(j - 1), ch(j));
            if (rank > best) best = rank, cut = j;
        }
        size_t last = cut;
        while (last > start && ch(last - 1) == " ") --last;
        lines.push_back(text(start, last));
        for (start = cut; start < count && ch(start) == " ";) ++start;
    }
    if (start < count || lines.empty()) lines.push_back(text(start, count));
    return lines;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName,
                     double fontSize, uint32_t color, bool bold)
    : w_(width),
      h_(height),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color),
      bold_(bold) {}

void TextField::setText(std::string text) {
    if (text != text_) text_ = std::move(text), invalidate();
}
void TextField::setFontName(std::string family) {
    if (family != fontName_) fontName_ = std::move(family), invalidate();
}
void TextField::setFontSize(double size) {
    if (size != fontSize_) fontSize_ = size, invalidate();
}
void TextField::setBold(bool on) {
    if (on != bold_) bold_ = on, invalidate();
}
void TextField::setHAlign(HAlign a) {
    if (a != hAlign_) hAlign_ = a, invalidate();
}
void TextField::setVAlign(VAlign a) {
    if (a != vAlign_) vAlign_ = a, invalidate();
}
void TextField::setWordWrap(bool on) {
    if (on != wordWrap_) wordWrap_ = on, invalidate();
}
void TextField::setAutoScale(bool on) {
    if (on != autoScale_) autoScale_ = on, invalidate();
}
void TextField::setSize(double width, double height) {
    w_ = width;
    h_ = height;
    invalidate();
}

Rectangle TextField::textBounds() const {
    layout();
    return textBounds_;
}

const std::vector<std::string>& TextField::lines() const {
    layout();
    return lines_;
}

double TextField::usedFontSize() const {
    layout();
    return usedSize_;
}

void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    rasterScale_ = 0;
    lines_.clear();
    lineBoxes_.clear();
    textBounds_ = {};
    int boxW = std::max(1, int(std::ceil(w_))), boxH = std::max(1, int(std::ceil(h_)));

    int size = std::max(1, int(std::lround(fontSize_)));
    TTF_Font* font = nullptr;
    std::vector<int> widths;
    int widest = 0, lineSkip = 0;
    for (;; --size) {
        font = FontRegistry::font(fontName_, size, bold_);
        missingFont_ = font == nullptr;
        if (!font) return;
        lines_.clear();
        for (auto& p : paragraphs(text_)) {
            auto wrapped = wordWrap_ ? wrap(font, p, boxW) : std::vector<std::string>{p};
            lines_.insert(lines_.end(), wrapped.begin(), wrapped.end());
        }
        widths.clear();
        for (auto& l : lines_) widths.push_back(textWidth(font, l));
        widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
        lineSkip = TTF_FontLineSkip(font);
        int height = lineSkip * (int(lines_.size()) - 1) + TTF_FontHeight(font);
        bool fits = widest <= boxW && height <= boxH;
        if (!autoScale_ || fits || size <= smallestSize) break;
    }
    usedSize_ = size;
    if (text_.empty()) return;

    int height = lineSkip * (int(lines_.size()) - 1) + TTF_FontHeight(font);
    int top = vAlign_ == VAlign::Top      ? 0
              : vAlign_ == VAlign::Bottom ? boxH - height
                                          : (boxH - height) / 2;
    for (size_t i = 0; i < lines_.size(); ++i) {
        int left = hAlign_ == HAlign::Left    ? 0
                   : hAlign_ == HAlign::Right ? boxW - widths[i]
                                              : (boxW - widths[i]) / 2;
        Rectangle line{double(left), double(top + int(i) * lineSkip), double(widths[i]),
                       double(TTF_FontHeight(font))};
        lineBoxes_.push_back(line);
        textBounds_ = i == 0 ? line : textBounds_.united(line);
    }
}

void TextField::placeGlyphs(double scale) const {
    if (rasterScale_ == scale && !dirty_) return;
    layout();
    rasterScale_ = scale;
    glyphs_.clear();
    if (text_.empty() || missingFont_) return;
    // Glyphs of the output's own size, so that text stays sharp on dense screens; the lines
    // keep the places that the layout in stage units gave them.
    TTF_Font* font =
        FontRegistry::font(fontName_, std::max(1, int(std::lround(usedSize_ * scale))), bold_);
    if (!font) return;
    Rectangle box{0, 0, std::ceil(w_ * scale), std::ceil(h_ * scale)};
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        int left = int(std::lround(lineBoxes_[i].x * scale));
        int top = int(std::lround(lineBoxes_[i].y * scale));
        for (size_t at = 0; at < line.size(); at += charLength(line, at)) {
            const GlyphCache::Glyph& g = GlyphCache::glyph(font, codepoint(line, at));
            if (g.page) {
                // Where the font's own drawing of the line puts the character drawn alone: the
                // line's width up to and with it, less its own width. This keeps the kerning,
                // and a bold font's widening counts once per line, as it does in the line.
                size_t length = charLength(line, at);
                int pen = textWidth(font, line.substr(0, at + length)) -
                          textWidth(font, line.substr(at, length));
                Rectangle rect{double(left + pen + g.x), double(top + g.y), g.region.width,
                               g.region.height};
                // Cut at the box's edge, as the text overflowing it is.
                Rectangle shown = rect.intersected(box);
                if (!shown.isEmpty())
                    glyphs_.push_back({shown,
                                       g.page,
                                       {g.region.x + shown.x - rect.x,
                                        g.region.y + shown.y - rect.y, shown.width, shown.height}});
            }
        }
    }
}

void TextField::render(render::Painter& painter) const {
    double scale = std::clamp(painter.outputScale(), 0.25, 4.0);
    placeGlyphs(scale);
    if (missingFont_) {
        // No font at all: a faint box shows where the text should be.
        painter.drawQuad({localBounds(), nullptr, placeholderColor, 0.35, false});
        return;
    }
    // Glyphs that land on whole output pixels at their own size are copied texel for texel,
    // as pictures are; scaled or turned text is smoothed.
    const Matrix& m = painter.matrix();
    bool pixelExact =
        m.b == 0 && m.c == 0 && std::abs(m.a - scale) < 1e-6 && std::abs(m.d - scale) < 1e-6;
    double dx = pixelExact ? (std::round(m.tx) - m.tx) / scale : 0;
    double dy = pixelExact ? (std::round(m.ty) - m.ty) / scale : 0;
    for (auto& g : glyphs_)
        painter.drawRegion({g.rect.x / scale + dx, g.rect.y / scale + dy, g.rect.width / scale,
                            g.rect.height / scale},
                           g.page.get(), g.region, color_, !pixelExact);
}

std::string TextField::describe() const {
    // One line per object in a dump, so line breaks are written out.
    std::string shown;
    for (char c : text_) shown += c == '\n' ? "\\n" : std::string(1, c);
    return DisplayObject::describe() + " text=\"" + shown + "\"";
}

}  // namespace platform::display
