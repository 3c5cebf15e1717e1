#include "tools/artgen/Shapes.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace tb::artgen {

namespace {

struct Job {
    const Picture& picture;
    Canvas& canvas;
    Palette pal;
    Lettering& lettering;
    int w, h;  // source size
};

// Small deterministic generator, so that a picture looks the same at every build.
class Dice {
public:
    explicit Dice(const std::string& seed) {
        for (char ch : seed) state_ = (state_ ^ static_cast<uint8_t>(ch)) * 1099511628211ull;
    }
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<uint32_t>(state_ >> 32);
    }
    int below(int n) { return n > 0 ? static_cast<int>(next() % n) : 0; }

private:
    uint64_t state_ = 1469598103934665603ull;
};

const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{34, 32, 40, 255};

Rgba hex(const char* s) {
    return parseColor(s);
}

bool flag(const Job& job, const char* key) {
    return job.picture.params.value(key, false);
}

void label(Job& job, SDL_Rect box, Rgba color, const Rgba* outline) {
    int size = job.picture.params.value("labelSize", box.h * 6 / 10);
    // A row of buttons writes every label at the size that fits the longest.
    for (const std::string& other : job.picture.rowLabels)
        size = std::min(size, job.lettering.fittingSize(other, job.picture.edition, box, size,
                                                        outline != nullptr));
    job.lettering.draw(job.canvas, job.picture.label, job.picture.edition, box, size, color,
                       job.picture.pixel > 1, outline);
}

void bevelBox(Job& job, int x, int y, int w, int h, bool pressed) {
    auto& c = job.canvas;
    const int r = std::max(2, std::min(h / 4, 12));
    const Palette& p = job.pal;
    c.roundFill(x, y, w, h, r, p.outline);
    const Rgba face = pressed ? p.base.shade(0.82f) : p.base;
    const int lip = std::max(2, h / 12);  // the darker bottom edge that makes it look raised
    c.roundFill(x + 2, y + 2, w - 4, h - 4, r - 1, pressed ? face : p.dark);
    c.roundFill(x + 2, y + 2, w - 4, h - 4 - (pressed ? 0 : lip), r - 1, face);
    if (!pressed) c.fill(x + r, y + 3, w - 2 * r, std::max(1, h / 10), p.light);
}

void shapeButton(Job& job) {
    const bool pressed = flag(job, "pressed");
    bevelBox(job, 0, 0, job.w, job.h, pressed);
    const int shift = pressed ? 1 : 0;
    const Rgba outline = job.pal.outline;
    // A margin inside the bevel, so no label touches the button's edges.
    const int inset = std::max(8, job.w / 10);
    label(job, {inset, 2 + shift, job.w - 2 * inset, job.h - 4 - std::max(2, job.h / 12)},
          job.pal.ink, &outline);
}

void shapeBanner(Job& job) {
    auto& c = job.canvas;
    const int r = std::min(job.h / 5, 16);
    c.roundFill(0, 0, job.w, job.h, r, job.pal.outline);
    c.roundFill(3, 3, job.w - 6, job.h - 6, r - 2, job.pal.base);
    for (int x = -job.h; x < job.w; x += 24)  // diagonal stripes at the left end only
        if (x < job.h) c.line(x + 8, job.h - 5, x + job.h - 8, 4, job.pal.light.withAlpha(90), 6);
    const Rgba outline = job.pal.outline;
    label(job, {job.h, 4, job.w - job.h - 12, job.h - 8}, job.pal.ink, &outline);
}

void shapePanel(Job& job) {
    auto& c = job.canvas;
    const int r = std::max(2, std::min(job.w, job.h) / 24);
    c.roundFill(0, 0, job.w, job.h, r, job.pal.outline);
    c.roundFill(3, 3, job.w - 6, job.h - 6, r, job.pal.base);
    const int header = job.picture.params.value("header", 0) / job.picture.pixel;
    if (header > 0) c.fill(3, 3 + r, job.w - 6, header - r, job.pal.dark);
    if (header > 0) c.roundFill(3, 3, job.w - 6, 2 * r, r, job.pal.dark);
    // A "bare" panel is a backing for what the screen writes on it, with no inner frame for that
    // to cross.
    if (!flag(job, "bare")) c.frame(8, 8 + header, job.w - 16, job.h - 16 - header, job.pal.light);
    if (!job.picture.label.empty()) {
        const Rgba outline = job.pal.outline;
        label(job, {10, 6, job.w - 20, header > 0 ? header - 6 : job.h - 12}, job.pal.ink,
              &outline);
    }
}

void shapeText(Job& job) {
    if (flag(job, "plate"))  // a dark pill keeps the words readable over any picture
        job.canvas.roundFill(0, 0, job.w, job.h, job.h / 2, Rgba{20, 20, 32, 210});
    const Rgba outline = job.pal.outline;
    // Plain: small captions on a light form read better without the dark rim.
    label(job, {0, 0, job.w, job.h}, job.pal.ink, flag(job, "plain") ? nullptr : &outline);
}

void shapeClear(Job&) {}

// Pixel rows with one character per pixel; "colors" maps characters to "#rrggbb"; '.' is clear.
void shapeSprite(Job& job) {
    const auto& params = job.picture.params;
    if (!params.contains("pixels") || !params.contains("colors"))
        throw ManifestError(job.picture.name + ": a sprite needs \"pixels\" and \"colors\"");
    std::map<char, Rgba> ink;
    for (auto& [key, value] : params["colors"].items())
        ink[key.at(0)] = value == "base"    ? job.pal.base
                         : value == "light" ? job.pal.light
                         : value == "dark"  ? job.pal.dark
                         : value == "line"  ? job.pal.outline
                                            : parseColor(value.get<std::string>());
    const auto& rows = params["pixels"];
    if (static_cast<int>(rows.size()) != job.h)
        throw ManifestError(job.picture.name + ": pixel rows do not match size / pixel");
    for (int y = 0; y < job.h; ++y) {
        const std::string row = rows[y].get<std::string>();
        if (static_cast<int>(row.size()) != job.w)
            throw ManifestError(job.picture.name + ": a pixel row has the wrong width");
        for (int x = 0; x < job.w; ++x) {
            if (row[x] == '.') continue;
            auto it = ink.find(row[x]);
            if (it == ink.end())
                throw ManifestError(job.picture.name + ": no colour for '" + row[x] + "'");
            job.canvas.put(x, y, it->second);
        }
    }
}

// One frame of a ring of dots; the bright dot walks round as the frames go by.
void shapeSpinner(Job& job) {
    const int dots = 8;
    const float cx = job.w / 2.0f, cy = job.h / 2.0f;
    const float radius = std::min(job.w, job.h) * 0.36f;
    const float dot = std::max(1.2f, std::min(job.w, job.h) * 0.11f);
    const int frame = std::max(0, job.picture.frame);
    const int frames = std::max(1, job.picture.frames);
    const int lead = frame * dots / frames;
    for (int i = 0; i < dots; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / dots - std::numbers::pi_v<float> / 2;
        const int age = (lead - i + dots) % dots;  // 0: brightest
        const Rgba colour =
            age == 0 ? job.pal.light
                     : job.pal.base.withAlpha(static_cast<uint8_t>(std::max(60, 230 - age * 30)));
        const float size = age == 0 ? dot * 1.25f : dot;
        job.canvas.disc(cx + std::cos(a) * radius, cy + std::sin(a) * radius, size + 0.6f,
                        job.pal.outline.withAlpha(colour.a));
        job.canvas.disc(cx + std::cos(a) * radius, cy + std::sin(a) * radius, size, colour);
    }
}

// A row of as many stars as the variant's number, from the left, one star each 8 pixels.
void shapeStars(Job& job) {
    static const char* kStar[] = {"...#...", "..#o#..", "##ooo##", "#ooooo#",
                                  ".#ooo#.", ".#o#o#.", ".##.##."};
    const int count = static_cast<int>(std::max(1L, job.picture.index));
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                const char ch = kStar[y][x];
                if (ch == '.') continue;
                job.canvas.put(
                    i * 8 + x, y + (job.h - 7) / 2,
                    ch == '#' ? job.pal.outline : (y < 3 ? job.pal.light : job.pal.base));
            }
}

// A whole small person seen from the side, facing right. The variant's number picks the look,
// the same for every frame; frames 1 on walk, "sit" frames type at a desk.
void shapeFigure(Job& job) {
    auto& c = job.canvas;
    const long id = job.picture.index;
    // Every frame of one clip shares the look: seed from the number, else the clip's name.
    const std::string& name = job.picture.name;
    Dice dice(id >= 0 ? std::to_string(id)
                      : name.substr(0, name.size() - (job.picture.frame >= 0 ? 2 : 0)));
    static const char* skins[] = {"#f6d2b0", "#e8b48c", "#c98d62", "#8d5a3b"};
    static const char* hairs[] = {"#2b2118", "#5a3a22", "#a8642a", "#e2c26a", "#3b3f52", "#7a2c2c"};
    static const char* shirts[] = {"#3a6fd8", "#2e9d62", "#d8563a", "#8e4fc4",
                                   "#d8a23a", "#3aa6b8", "#e87aa8", "#7a8a9a"};
    static const char* trousers[] = {"#2a3048", "#4a4a52", "#5a4030", "#24406a"};
    const Rgba skin = hex(skins[dice.below(4)]), hair = hex(hairs[dice.below(6)]);
    // The boss wears a dark suit and a red tie; the spy a trench coat and hat; the reporter a
    // camera.
    const std::string look = job.picture.params.value("look", id % 1000 == 1 ? "ceo" : "staff");
    const bool ceo = look == "ceo";
    const Rgba shirt = ceo             ? hex("#2a2f3a")
                       : look == "spy" ? hex("#8a7a5a")
                                       : hex(shirts[dice.below(8)]);
    const Rgba legs = ceo || look == "spy" ? hex("#2a2f3a") : hex(trousers[dice.below(4)]);
    const bool longHair = dice.below(3) == 0;
    const Rgba line = kInk, shoe = hex("#1a1a20");
    const bool sit = flag(job, "sit");
    const int f = std::max(0, job.picture.frame);

    // head
    c.fill(4, 1, 7, 7, line);
    c.fill(5, 2, 5, 5, skin);
    c.fill(4, 0, 7, 3, hair);
    c.fill(4, 3, 2, longHair ? 5 : 2, hair);
    c.put(8, 4, line);   // eye
    c.put(10, 5, skin);  // nose
    // body
    c.fill(4, 8, 7, 6, line);
    c.fill(5, 8, 5, 5, shirt);
    if (ceo) {
        c.fill(7, 8, 2, 2, kWhite);
        c.fill(7, 9, 1, 3, hex("#d83a3a"));
    }
    if (look == "spy") {
        c.fill(3, 0, 9, 1, hex("#4a3a2a"));  // hat brim and crown
        c.fill(5, 0, 5, 2, hex("#4a3a2a"));
        c.fill(7, 4, 4, 1, kInk);  // dark glasses
    }
    if (look == "reporter") {
        c.fill(9, 9, 4, 3, hex("#2a2a2a"));
        c.put(12, 10, hex("#8ac8f0"));
    }
    if (!sit) {
        // arm swings with the stride; legs: stand, stride, pass, other stride
        static const int armDx[] = {0, 1, 0, -1};
        c.fill(7 + armDx[f % 4], 9, 2, 4, shirt.shade(0.8f));
        c.put(7 + armDx[f % 4], 13, skin);
        static const int front[] = {0, 2, 0, -1}, back[] = {0, -2, 0, 1};
        const int step = f == 0 ? 0 : (f - 1) % 3 + 1;
        c.fill(5 + back[step], 14, 2, 3, legs);
        c.fill(8 + front[step], 14, 2, 3, legs);
        c.fill(5 + back[step], 17, 2, 1, shoe);
        c.fill(8 + front[step], 17, 3, 1, shoe);
    } else {
        c.fill(2, 12, 2, 6, hex("#6a4a3a"));  // chair back and seat
        c.fill(2, 14, 8, 1, hex("#6a4a3a"));
        c.fill(5, 13, 6, 2, legs);  // thighs forward, shins down
        c.fill(10, 13, 2, 4, legs);
        c.fill(10, 17, 3, 1, shoe);
        const int hand = f % 2;  // typing: the hand bobs
        c.fill(8, 10, 4, 1, shirt.shade(0.8f));
        c.put(12, 10 - hand, skin);
    }
}

// A desk seen from above on a coloured tile; the variant's number picks the tile colour.
void shapeDeskTile(Job& job) {
    auto& c = job.canvas;
    static const char* tints[] = {"#cfd8e3", "#f2c6c6", "#c6e6f2", "#f2e2b0", "#c6f2cf", "#e2c6f2"};
    const long idx = job.picture.index;
    const Rgba tile = idx >= 0 ? hex(tints[idx % 6]) : job.pal.base;
    c.roundFill(0, 0, job.w, job.h, 2, tile.shade(0.7f));
    c.roundFill(1, 1, job.w - 2, job.h - 2, 2, tile);
    for (int y = 3; y < job.h - 1; y += 4) c.fill(2, y, job.w - 4, 1, tile.shade(0.93f));
    if (flag(job, "blocked")) {
        c.fill(0, 0, job.w, job.h, Rgba{20, 20, 28, 150});
        return;
    }
    if (flag(job, "plus")) {
        const int m = job.w / 2;
        c.fill(m - 1, job.h / 4, 2, job.h / 2, job.pal.dark);
        c.fill(job.w / 4, job.h / 2 - 1, job.w / 2, 2, job.pal.dark);
        return;
    }
    // desk and monitor along the bottom
    const int deskY = job.h * 2 / 3;
    c.fill(2, deskY, job.w - 4, job.h / 5, hex("#a8743e"));
    c.fill(2, deskY, job.w - 4, 1, hex("#c8945e"));
    c.fill(job.w / 2 - 4, deskY - 5, 8, 5, hex("#3a3f4a"));
    c.fill(job.w / 2 - 3, deskY - 4, 6, 3, hex("#6ac0f0"));
}

void windowGrid(Canvas& c, Dice& dice, int x, int y, int w, int h, int cell, Rgba lit, Rgba dark) {
    for (int wy = y + 2; wy + cell / 2 < y + h; wy += cell)
        for (int wx = x + 2; wx + cell / 2 < x + w - 1; wx += cell)
            c.fill(wx, wy, std::max(1, cell / 2), std::max(1, cell / 2),
                   dice.below(3) ? dark : lit);
}

// Evening sky over a far skyline: the back of the title screen.
void shapeSky(Job& job) {
    auto& c = job.canvas;
    Dice dice(job.picture.name);
    const int w = job.w, h = job.h;
    c.verticalGradient(0, 0, w, h * 3 / 4, hex("#1c2450"), hex("#f0a060"));
    c.verticalGradient(0, h * 3 / 4, w, h - h * 3 / 4, hex("#f0a060"), hex("#f6d08a"));
    // The moon's shadow takes the sky's own colour, read before the stars go up.
    const Rgba moonShadow = c.get(0, static_cast<int>(h * 0.28f - w * 0.015f));
    for (int i = 0; i < w * h / 400; ++i)
        c.put(dice.below(w), dice.below(h / 3),
              Rgba{255, 255, 230, uint8_t(120 + dice.below(120))});
    c.disc(w * 0.8f, h * 0.28f, w * 0.06f, hex("#fff4d0"));  // below the name, clear of it
    c.disc(w * 0.8f + w * 0.025f, h * 0.28f - w * 0.015f, w * 0.055f, moonShadow);
    for (int layer = 0; layer < 2; ++layer) {
        const Rgba body = layer == 0 ? hex("#6a5a8a") : hex("#44385e");
        const int base = h - h / 10 * (layer == 0 ? 3 : 2);
        for (int x = -dice.below(8); x < w;) {
            const int bw = 6 + dice.below(10), bh = h / 12 + dice.below(h / (layer ? 6 : 5));
            c.fill(x, base - bh, bw, h - base + bh, body);
            windowGrid(c, dice, x, base - bh, bw, bh, 4, hex("#ffd88a"), body.shade(0.85f));
            x += bw + dice.below(3);
        }
    }
    if (!job.picture.label.empty()) {
        const Rgba outline = hex("#2a1a40");
        label(job, {2, h / 14, w - 4, h / 9}, hex("#fff0c8"), &outline);
    }
}

// The player's tower on the street: the front layer of the title screen, clear above.
void shapeTower(Job& job) {
    auto& c = job.canvas;
    Dice dice(job.picture.name);
    const int w = job.w, h = job.h;
    const int ground = h - h / 6;
    const int tw = w * 5 / 12, tx = (w - tw) / 2, top = h / 8;
    c.fill(tx - 1, top - 1, tw + 2, ground - top + 1, kInk);
    c.verticalGradient(tx, top, tw, ground - top, hex("#8fb6d8"), hex("#5a7fa8"));
    c.fill(tx + tw / 2 - 1, top - h / 14, 2, h / 14, kInk);  // antenna
    c.disc(tx + tw / 2.0f, top - h / 14.0f, 1.6f, hex("#ff4040"));
    for (int y = top + 3; y < ground - 6; y += 5) {
        c.fill(tx + 2, y + 3, tw - 4, 1, hex("#4a6a90"));
        for (int x = tx + 3; x < tx + tw - 4; x += 4)
            c.fill(x, y, 2, 2, dice.below(4) ? hex("#d8ecff") : hex("#ffe08a"));
    }
    c.fill(tx + tw / 2 - 4, ground - 7, 8, 7, hex("#2e3a4a"));  // doors
    c.fill(tx + tw / 2 - 3, ground - 6, 6, 6, hex("#8ac8f0"));
    for (int side = 0; side < 2; ++side) {  // lower neighbours
        const int nw = w / 5, nh = h / 3 + dice.below(h / 10);
        const int nx = side == 0 ? tx - nw - 2 : tx + tw + 2;
        c.fill(nx, ground - nh, nw, nh, hex("#b08a6a"));
        c.fill(nx, ground - nh, nw, 2, hex("#8a6a4e"));
        windowGrid(c, dice, nx, ground - nh + 2, nw, nh - 4, 5, hex("#ffe08a"), hex("#6a5040"));
    }
    c.fill(0, ground, w, h - ground, hex("#5aa04a"));
    c.fill(0, ground, w, 2, hex("#7ac86a"));
    c.fill(0, ground + (h - ground) / 2, w, (h - ground) / 2, hex("#6a6a72"));
    for (int x = 2; x < w; x += 10) c.fill(x, ground + (h - ground) * 3 / 4, 5, 1, hex("#e8e8e8"));
    for (int i = 0; i < 6; ++i) {  // trees along the pavement
        const int x = i < 3 ? 6 + i * (tx / 3) : tx + tw + 6 + (i - 3) * (tx / 3);
        c.fill(x, ground - 4, 1, 5, hex("#6a4a2a"));
        c.disc(x + 0.5f, ground - 6.0f, 3.5f, hex("#3a8a3a"));
        c.disc(x - 0.5f, ground - 7.0f, 2.0f, hex("#5aaa4a"));
    }
}

// A poster: a coloured card with sun rays and a ribbon carrying the title, for event pictures
// and splash logos.
void shapePoster(Job& job) {
    auto& c = job.canvas;
    Dice dice(job.picture.name);
    const int w = job.w, h = job.h;
    c.verticalGradient(0, 0, w, h, job.pal.light, job.pal.base);
    const float cx = w / 2.0f, cy = h * 0.42f, reach = static_cast<float>(w + h);
    for (int i = 0; i < 16; i += 2) {
        const float a0 = std::numbers::pi_v<float> * i / 8, a1 = a0 + std::numbers::pi_v<float> / 8;
        c.polygon({{cx, cy},
                   {cx + std::cos(a0) * reach, cy + std::sin(a0) * reach},
                   {cx + std::cos(a1) * reach, cy + std::sin(a1) * reach}},
                  kWhite.withAlpha(40));
    }
    for (int i = 0; i < 60; ++i) {  // confetti
        const int s = 3 + dice.below(std::max(2, w / 60));
        static const char* bits[] = {"#ffffff", "#ffe08a", "#f07aa8", "#7ad36a", "#7ac0f0"};
        c.fill(dice.below(w), dice.below(h), s, s, hex(bits[dice.below(5)]).withAlpha(200));
    }
    const int bandH = std::min(h * 2 / 5, std::max(h / 5, 48));
    const int bandY = static_cast<int>(cy) - bandH / 2;
    c.fill(0, bandY - 3, w, bandH + 6, job.pal.outline);
    c.fill(0, bandY, w, bandH, job.pal.dark);
    c.fill(0, bandY + 3, w, 2, job.pal.base);
    c.fill(0, bandY + bandH - 5, w, 2, job.pal.base);
    c.frame(0, 0, w, h, job.pal.outline);
    const Rgba outline = job.pal.outline;
    label(job, {w / 16, bandY + 6, w - w / 8, bandH - 12}, job.pal.ink, &outline);
    // A notice's do-not-show-today box: [x, y, side] and the words beside it.
    const auto& box = job.picture.params.value("checkbox", nlohmann::json::array());
    if (box.size() == 3) {
        const int x = box[0], y = box[1], side = box[2];
        c.fill(x, y, side, side, job.pal.outline);
        c.fill(x + 4, y + 4, side - 8, side - 8, kWhite);
        const std::string words = job.picture.params.value("checkboxLabel", "");
        if (!words.empty())
            job.lettering.draw(c, words, job.picture.edition, {x + side + 8, y, w / 2, side},
                               side * 4 / 10, kWhite, job.picture.pixel > 1, &outline);
    }
}

// One storey of the tower seen from the front: back wall with windows, four desks, floor.
// Floor 0 is the lobby; the "level" (1 to 3) dresses the storey up as it is upgraded.
void shapeFloor(Job& job) {
    auto& c = job.canvas;
    const int w = job.w, h = job.h;
    const int level = job.picture.params.value("level", 1);
    static const char* walls[] = {"#e8e0d0", "#d8e4ec", "#ece0f0"};
    static const char* floors[] = {"#a8743e", "#6a7a9a", "#9a4a5a"};
    const Rgba wall = hex(walls[(level - 1) % 3]), ground = hex(floors[(level - 1) % 3]);
    c.fill(0, 0, w, h, wall);
    c.fill(0, 0, w, 2, hex("#4a4a52"));  // slab above
    c.fill(0, 2, w, 1, wall.shade(0.85f));
    c.fill(0, h - 4, w, 4, ground);
    c.fill(0, h - 4, w, 1, ground.shade(1.3f));
    for (int x = 6; x < w - 8; x += 20) {  // windows on the back wall
        c.fill(x, 6, 12, 10, hex("#5a6a7a"));
        c.verticalGradient(x + 1, 7, 10, 8, hex("#8ac8f0"), hex("#d8f0ff"));
        c.fill(x + 6, 7, 1, 8, hex("#5a6a7a"));
    }
    c.fill(0, 0, 1, h, hex("#4a4a52"));
    c.fill(w - 1, 0, 1, h, hex("#4a4a52"));
    if (job.picture.index == 0) {  // the lobby: reception counter and the front doors
        c.fill(w / 2 - 14, h - 12, 28, 8, hex("#8a5a3a"));
        c.fill(w / 2 - 14, h - 12, 28, 2, hex("#c8945e"));
        c.fill(4, h - 20, 12, 16, hex("#3a4a5a"));
        c.fill(5, h - 19, 5, 15, hex("#8ac8f0"));
        c.fill(11, h - 19, 4, 15, hex("#8ac8f0"));
    } else {
        for (int room = 0; room < 4; ++room) {  // four desks, one per room
            const int x = 8 + room * (w - 16) / 4 + 6;
            c.fill(x, h - 11, 12, 2, hex("#c8945e"));
            c.fill(x + 1, h - 9, 1, 5, hex("#6a4a2a"));
            c.fill(x + 10, h - 9, 1, 5, hex("#6a4a2a"));
            c.fill(x + 4, h - 16, 6, 5, hex("#2a2f3a"));
            c.fill(x + 5, h - 15, 4, 3, hex("#6ac0f0"));
        }
    }
    if (level >= 2) {  // plants by the walls
        for (int x : {2, w - 6}) {
            c.fill(x, h - 7, 4, 3, hex("#b05a3a"));
            c.disc(x + 2.0f, h - 9.0f, 2.5f, hex("#3a8a3a"));
        }
    }
    if (level >= 3) c.fill(w / 2 - 6, 4, 12, 1, hex("#f0c030"));  // a gilded lamp rail
}

// The next storey, not yet built: bare girders with a striped safety board.
void shapeBuildingSite(Job& job) {
    auto& c = job.canvas;
    const int w = job.w, h = job.h;
    const Rgba steel = hex("#8a6a4a");
    c.fill(0, 0, w, 2, steel);
    c.fill(0, h - 3, w, 3, steel);
    for (int x = 0; x < w; x += 18) {
        c.fill(x, 0, 2, h, steel);
        c.line(x + 1, 2, x + 17, h - 4, steel.shade(0.8f));
    }
    for (int x = 0; x < w; x += 6) c.fill(x, h - 8, 3, 3, x % 12 ? hex("#f0c030") : hex("#2a2a2a"));
    // A dark board across the middle, under the white price and countdown of the next floor.
    c.roundFill(w * 32 / 100, h * 52 / 100, w * 48 / 100, h * 36 / 100, 2, Rgba{30, 30, 40, 210});
}

// A number or short word in a 3 x 5 pixel font on a small plate.
void shapeDigits(Job& job) {
    static const std::map<char, const char*> glyphs = {
        {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"},
        {'3', "111001111001111"}, {'4', "101101111001001"}, {'5', "111100111001111"},
        {'6', "111100111101111"}, {'7', "111001010010010"}, {'8', "111101111101111"},
        {'9', "111101111001111"}, {'B', "110101110101110"}, {'H', "101101111101101"},
        {'L', "100100100100111"}, {'O', "111101101101111"}, {'P', "111101111100100"},
        {'S', "111100111001111"}, {'Y', "101101010010010"}, {' ', "000000000000000"},
    };
    auto& c = job.canvas;
    const std::string& text = job.picture.label;
    c.roundFill(0, 0, job.w, job.h, 1, job.pal.outline);
    c.roundFill(1, 1, job.w - 2, job.h - 2, 1, job.pal.base);
    const int textW = static_cast<int>(text.size()) * 4 - 1;
    const int x0 = (job.w - textW) / 2, y0 = (job.h - 5) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        auto g = glyphs.find(text[i]);
        if (g == glyphs.end())
            throw ManifestError(job.picture.name + ": the pixel font has no '" + text[i] + "'");
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (g->second[y * 3 + x] == '1')
                    c.put(x0 + static_cast<int>(i) * 4 + x, y0 + y, job.pal.ink);
    }
}

// A gauge: the frame has a dark trough, the fill only shades top to bottom so that it can be
// stretched sideways to show how far a countdown has run.
void shapeBar(Job& job) {
    auto& c = job.canvas;
    if (flag(job, "frame")) {
        c.roundFill(0, 0, job.w, job.h, 1, job.pal.outline);
        c.fill(1, 1, job.w - 2, job.h - 2, job.pal.dark.shade(0.5f));
        return;
    }
    c.verticalGradient(0, 0, job.w, job.h, job.pal.light, job.pal.dark);
}

// Small desk effects that rise and fade frame by frame: "smoke" from a broken computer,
// "sleep" bubbles, "repair" sparks round a wrench, "coffee" steam over a cup.
void shapePuff(Job& job) {
    auto& c = job.canvas;
    const std::string kind = job.picture.params.value("kind", "smoke");
    const int f = std::max(0, job.picture.frame), n = std::max(1, job.picture.frames);
    const float rise = static_cast<float>(f) / n;
    const float w = static_cast<float>(job.w), h = static_cast<float>(job.h);
    if (kind == "sleep") {
        for (int i = 0; i < 2; ++i) {  // two Zs drifting up
            const float t = std::fmod(rise + i * 0.5f, 1.0f);
            const int x = static_cast<int>(w * (0.25f + 0.4f * i)),
                      y = static_cast<int>(h * (0.7f - 0.5f * t));
            const Rgba ink = hex("#3a7ad8").withAlpha(static_cast<uint8_t>(255 * (1 - t * 0.6f)));
            c.fill(x, y, 4, 1, ink);
            c.line(x + 3, y + 1, x, y + 3, ink);
            c.fill(x, y + 4, 4, 1, ink);
        }
        return;
    }
    if (kind == "repair") {
        c.line(2, static_cast<int>(h) - 3, static_cast<int>(w) - 5, 4, hex("#8a8f9a"), 2);
        c.disc(w - 4, 3.5f, 2.5f, hex("#8a8f9a"));
        c.put(static_cast<int>(w) - 4, 3, Rgba{0, 0, 0, 0});
        for (int i = 0; i < 3; ++i) {  // sparks turn round the head of the wrench
            const float a = 2 * std::numbers::pi_v<float> * (rise + i / 3.0f);
            c.put(static_cast<int>(w - 4 + std::cos(a) * 4),
                  static_cast<int>(3.5f + std::sin(a) * 4), hex("#ffe060"));
        }
        return;
    }
    const bool coffee = kind == "coffee";
    if (coffee) {
        c.fill(3, static_cast<int>(h) - 5, static_cast<int>(w) - 7, 5, hex("#f4f4f4"));
        c.fill(4, static_cast<int>(h) - 4, static_cast<int>(w) - 9, 1, hex("#6a3a1a"));
        c.fill(static_cast<int>(w) - 4, static_cast<int>(h) - 4, 2, 2, hex("#f4f4f4"));
    }
    for (int i = 0; i < 3; ++i) {  // puffs at different heights, fading as they rise
        const float t = std::fmod(rise + i / 3.0f, 1.0f);
        const float cx = w / 2 + std::sin((t + i) * 5.0f) * w / 6;
        const float cy = (coffee ? h - 6 : h - 2) * (1 - t);
        const Rgba tone = coffee ? hex("#ffffff") : hex("#6a6a72");
        c.disc(cx, cy, 1.0f + t * w / 6, tone.withAlpha(static_cast<uint8_t>(220 * (1 - t))));
    }
}

// A campus building seen slightly from above, chosen by its type: the first digit is the kind
// (1 building, 2 landmark, 3 decoration, 4 old house); "grade" makes a building taller, "tower"
// draws the player's own tower with one more block per ten storeys.
void shapeBuilding(Job& job) {
    auto& c = job.canvas;
    const int w = job.w, h = job.h;
    const long type = job.picture.index;
    const bool tower = flag(job, "tower");
    const int kind = tower ? 1 : static_cast<int>(type / 100);
    const int grade = job.picture.params.value("grade", 0);
    Dice dice("campus" + std::to_string(tower ? 100 : type));
    static const char* walls[] = {"#e8d8b8", "#c8d8e8", "#e8c8c8", "#d8e8c8", "#f0e0a0", "#d0c8e8"};
    static const char* roofs[] = {"#c84a3a", "#3a6ab8", "#3a8a4a", "#8a5a3a", "#6a4a8a", "#d89a3a"};
    const Rgba wall = hex(walls[dice.below(6)]), roof = hex(roofs[dice.below(6)]);
    c.roundFill(w / 8, h - 6, w - w / 4, 5, 2, Rgba{0, 0, 0, 50});  // shadow on the lawn
    auto block = [&](int bw, int bh, int bx, int by, Rgba face) {
        c.fill(bx - 1, by - 1, bw + 2, bh + 2, kInk);
        c.fill(bx, by, bw, bh, face);
        c.fill(bx + bw - 3, by, 3, bh, face.shade(0.8f));  // side in shade
        for (int y = by + 2; y + 2 < by + bh - 3; y += 4)
            for (int x = bx + 2; x + 2 < bx + bw - 3; x += 4)
                c.fill(x, y, 2, 2, dice.below(4) ? hex("#8ac8f0") : hex("#ffe08a"));
    };
    if (tower) {
        const int blocks = static_cast<int>(type) + 1, bh = (h - 8) / 5;
        for (int i = 0; i < blocks; ++i)
            block(12, bh, w / 2 - 6, h - 4 - bh * (i + 1), hex("#8fb6d8"));
        c.fill(w / 2, h - 5 - bh * blocks - 3, 1, 3, kInk);
        return;
    }
    switch (kind) {
        case 1: {
            const int bw = 14 + grade * 4, bh = 10 + grade * 5 + dice.below(4);
            const int bx = (w - bw) / 2, by = h - 4 - bh;
            block(bw, bh, bx, by, wall);
            c.polygon({{bx - 2.0f, by + 0.0f},
                       {bx + bw / 2.0f, by - 6.0f - grade},
                       {bx + bw + 2.0f, by + 0.0f}},
                      roof);
            c.fill(bx + bw / 2 - 2, h - 8, 4, 4, hex("#6a4a2a"));
            break;
        }
        case 2: {  // a landmark on a pedestal; animated ones wave a flag
            c.fill(w / 2 - 9, h - 7, 18, 4, hex("#a8a8b0"));
            c.fill(w / 2 - 9, h - 7, 18, 1, hex("#d8d8e0"));
            const int style = dice.below(3);
            if (style == 0) {
                c.polygon({{w / 2 - 4.0f, h - 7.0f}, {w / 2.0f, 3.0f}, {w / 2 + 4.0f, h - 7.0f}},
                          wall.shade(0.9f));
            } else if (style == 1) {
                c.fill(w / 2 - 5, h - 19, 10, 12, wall);
                c.disc(w / 2.0f, h - 19.0f, 6.0f, roof);
            } else {
                c.fill(w / 2 - 2, 6, 4, h - 13, wall.shade(0.85f));
                c.disc(w / 2.0f, 7.0f, 4.0f, roof);
            }
            if (job.picture.frame >= 0) {
                const int wave = job.picture.frame % 2;
                c.fill(w / 2 + 5, 2, 1, 10, kInk);
                c.fill(w / 2 + 6, 2 + wave, 6, 4, hex("#e83a3a"));
            }
            break;
        }
        case 3: {  // trees, a fountain or a bench
            const int style = dice.below(3);
            if (style == 0) {
                for (int i = 0; i < 3; ++i) {
                    const float x = w * (0.3f + 0.2f * i);
                    c.fill(static_cast<int>(x), h - 9, 2, 5, hex("#6a4a2a"));
                    c.disc(x + 1, h - 12.0f - i % 2 * 2, 4.5f, hex(i % 2 ? "#3a8a3a" : "#5aaa4a"));
                }
            } else if (style == 1) {
                c.disc(w / 2.0f, h - 8.0f, 9.0f, hex("#a8a8b0"));
                c.disc(w / 2.0f, h - 8.0f, 7.0f, hex("#6ac0f0"));
                c.fill(w / 2 - 1, h - 16, 2, 8, hex("#d8f0ff"));
            } else {
                c.fill(w / 2 - 8, h - 10, 16, 2, hex("#a8743e"));
                c.fill(w / 2 - 8, h - 14, 16, 2, hex("#a8743e"));
                c.fill(w / 2 - 7, h - 8, 1, 4, kInk);
                c.fill(w / 2 + 6, h - 8, 1, 4, kInk);
            }
            break;
        }
        default: {  // an old house, waiting to be pulled down
            const int bx = w / 2 - 8, by = h - 16;
            c.fill(bx - 1, by - 1, 18, 14, kInk);
            c.fill(bx, by, 16, 12, hex("#9a8a6a"));
            for (int x = bx + 1; x < bx + 16; x += 3) c.fill(x, by, 1, 12, hex("#7a6a4a"));
            c.polygon({{bx - 2.0f, by + 0.0f}, {bx + 8.0f, by - 7.0f}, {bx + 18.0f, by + 0.0f}},
                      hex("#6a5a4a"));
            c.fill(bx + 3, by + 3, 4, 4, hex("#3a3a3a"));
            c.line(bx + 3, by + 3, bx + 6, by + 6, hex("#9a8a6a"));
            break;
        }
    }
}

// A vehicle from the side, facing right, chosen by its number: bicycles, then scooters and
// motorbikes, then ever longer cars. A "locked" one is a dark silhouette.
void shapeVehicle(Job& job) {
    auto& c = job.canvas;
    const long id = std::max(0L, job.picture.index);
    Dice dice("vehicle" + std::to_string(id));
    static const char* paints[] = {"#d83a3a", "#3a7ad8", "#f0c030", "#3aae5a",
                                   "#8a5ad0", "#f4f4f4", "#2a2f3a", "#f08a2a"};
    const bool locked = flag(job, "locked");
    const Rgba body = locked ? hex("#3a3f4a") : hex(paints[dice.below(8)]);
    const Rgba tyre = hex("#1a1a20"), rim = locked ? hex("#3a3f4a") : hex("#b0b4bc");
    const int w = job.w, h = job.h, ground = h - 1;
    auto wheel = [&](float x, float r) {
        c.disc(x, ground - r, r, tyre);
        c.disc(x, ground - r, r * 0.45f, rim);
    };
    if (id < 2) {  // bicycle
        wheel(w * 0.25f, h * 0.3f);
        wheel(w * 0.75f, h * 0.3f);
        c.line(static_cast<int>(w * 0.25f), ground - h * 3 / 10, w / 2, ground - h / 2, body);
        c.line(w / 2, ground - h / 2, static_cast<int>(w * 0.75f), ground - h * 3 / 10, body);
        c.line(w / 2, ground - h / 2, w * 7 / 10, ground - h * 6 / 10, body);
        return;
    }
    if (id < 6) {  // scooter or motorbike
        wheel(w * 0.22f, h * 0.28f);
        wheel(w * 0.78f, h * 0.28f);
        c.roundFill(w / 5, ground - h / 2 - 1, w * 3 / 5, h / 4, 2, body);
        c.fill(w * 3 / 10, ground - h / 2 - 3, w / 4, 2, kInk);  // seat
        c.line(w * 7 / 10, ground - h / 2, w * 4 / 5, ground - h * 3 / 4, kInk);
        return;
    }
    const int top = ground - h * (id >= 16 ? 9 : 7) / 10;  // vans and buses stand taller
    c.roundFill(1, top + h / 5, w - 2, ground - top - h / 5 - 2, 2, body);
    c.roundFill(w / 5, top, w * 3 / 5, h / 3, 2, body);
    if (!locked) {
        c.fill(w / 5 + 2, top + 2, w / 4, h / 5, hex("#8ac8f0"));
        c.fill(w / 2 + 1, top + 2, w / 4, h / 5, hex("#8ac8f0"));
        c.fill(w - 3, top + h / 3, 2, 2, hex("#ffe08a"));
    }
    wheel(w * 0.22f, h * 0.22f);
    wheel(w * 0.78f, h * 0.22f);
}

// The campus ground: lawn with tufts and sandy paths in a grid between the plots.
void shapeLawn(Job& job) {
    auto& c = job.canvas;
    Dice dice(job.picture.name);
    c.fill(0, 0, job.w, job.h, hex("#6ab85a"));
    for (int i = 0; i < job.w * job.h / 12; ++i)
        c.put(dice.below(job.w), dice.below(job.h),
              dice.below(2) ? hex("#5aa84a") : hex("#7ac86a"));
    const int cell = std::max(8, job.w / 4);
    for (int x = cell / 2; x < job.w; x += cell) c.fill(x, 0, 3, job.h, hex("#d8c08a"));
    for (int y = cell / 2; y < job.h; y += cell) c.fill(0, y, job.w, 3, hex("#d8c08a"));
}

const std::map<std::string, std::function<void(Job&)>>& painters() {
    static const std::map<std::string, std::function<void(Job&)>> table = {
        {"button", shapeButton},     {"banner", shapeBanner},   {"panel", shapePanel},
        {"text", shapeText},         {"clear", shapeClear},     {"sprite", shapeSprite},
        {"spinner", shapeSpinner},   {"stars", shapeStars},     {"figure", shapeFigure},
        {"desk", shapeDeskTile},     {"sky", shapeSky},         {"tower", shapeTower},
        {"poster", shapePoster},     {"floor", shapeFloor},     {"site", shapeBuildingSite},
        {"digits", shapeDigits},     {"bar", shapeBar},         {"puff", shapePuff},
        {"building", shapeBuilding}, {"vehicle", shapeVehicle}, {"lawn", shapeLawn},
    };
    return table;
}

}  // namespace

Palette palette(const std::string& scheme) {
    auto make = [](const char* base, const char* ink = "#ffffff") {
        const Rgba b = parseColor(base);
        return Palette{b, b.shade(1.35f), b.shade(0.7f), b.shade(0.38f), parseColor(ink)};
    };
    static const std::map<std::string, Palette> schemes = {
        {"grey", make("#9aa0aa")},
        {"blue", make("#3a7ad8")},
        {"green", make("#3aae5a")},
        {"darkGreen", make("#23753c")},
        {"red", make("#d84a3a")},
        {"orange", make("#f08a2a")},
        {"gold", make("#e8b830")},
        {"purple", make("#8a5ad0")},
        {"teal", make("#2aa8a8")},
        {"dark", make("#3a3f4a")},
        {"cream", make("#f2ead8", "#3a3020")},
        {"brown", make("#a8743e")},
        {"darkBrown", make("#5e3c1c")},
        {"white", make("#f4f4f4", "#303030")},
        {"sky", make("#7ac0f0")},
        {"pink", make("#f07aa8")},
    };
    auto it = schemes.find(scheme);
    if (it == schemes.end()) throw ManifestError("unknown colour scheme " + scheme);
    return it->second;
}

std::vector<std::string> shapeNames() {
    std::vector<std::string> names;
    for (const auto& [name, fn] : painters()) names.push_back(name);
    return names;
}

Canvas paint(const Picture& picture, Lettering& lettering) {
    auto it = painters().find(picture.shape);
    if (it == painters().end())
        throw ManifestError(picture.name + ": unknown shape " + picture.shape);
    if (picture.pixel < 1 || picture.w % picture.pixel || picture.h % picture.pixel)
        throw ManifestError(picture.name + ": size is not a multiple of pixel");
    Canvas small(picture.w / picture.pixel, picture.h / picture.pixel);
    Job job{picture, small, palette(picture.scheme), lettering, small.width(), small.height()};
    it->second(job);
    // A cover laid over other pictures lets them show through.
    if (const double opacity = picture.params.value("opacity", 1.0); opacity < 1.0)
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                Rgba p = small.get(x, y);
                small.put(x, y, p.withAlpha(static_cast<uint8_t>(p.a * opacity)));
            }
    if (picture.pixel == 1) return small;
    Canvas big(picture.w, picture.h);
    big.drawScaled(small, 0, 0, picture.pixel);
    return big;
}

}  // namespace tb::artgen
