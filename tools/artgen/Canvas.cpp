/*
 * Draws into an SDL surface that the Canvas owns, one pixel at a time. The shapes decide which
 * pixels they cover and hand each to blend(), which reads the old colour with get() and stores the
 * result with put(). Those two do the bounds checks, so shapes may hang over an edge and are
 * simply clipped. Colours are kept with straight alpha, not multiplied into the channels.
 */
#include "tools/artgen/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tb::artgen {

namespace {

uint8_t clampByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

Rgba Rgba::shade(float f) const {
    if (f <= 1.0f) return {clampByte(r * f), clampByte(g * f), clampByte(b * f), a};
    const float t = f - 1.0f;  // towards white
    // Each channel covers the fraction t of its distance to 255: at f = 1.5 a channel of 100
    // becomes 177, as 177.5 is cut down. From f = 2 on the result is white, and alpha is kept.
    return {clampByte(r + (255 - r) * t), clampByte(g + (255 - g) * t),
            clampByte(b + (255 - b) * t), a};
}

Rgba parseColor(const std::string& hex) {
    if (hex.size() != 7 && hex.size() != 9) throw std::invalid_argument("bad colour " + hex);
    if (hex[0] != '#') throw std::invalid_argument("bad colour " + hex);
    auto byteAt = [&](size_t i) {
        return static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
    };
    Rgba c{byteAt(1), byteAt(3), byteAt(5), 255};
    if (hex.size() == 9) c.a = byteAt(7);
    return c;
}

Canvas::Canvas(int w, int h)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                              SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_)
        throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    // Zero in all four bytes is fully transparent, so a new canvas can be drawn over another
    // without hiding it.
    SDL_FillRect(surface_, nullptr, 0);
}

Canvas::Canvas(SDL_Surface* adopt) {
    if (!adopt) throw std::runtime_error("no surface to adopt");
    // The conversion makes a copy in the byte order that get() and put() index. The adopted
    // surface is freed before the result is checked, so the caller must not free it even when this
    // throws.
    surface_ = SDL_ConvertSurfaceFormat(adopt, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(adopt);
    if (!surface_) throw std::runtime_error(std::string("cannot convert: ") + SDL_GetError());
}

Canvas::~Canvas() {
    if (surface_) SDL_FreeSurface(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept : surface_(other.surface_) {
    // Without this both destructors would free the same surface. The moved-from canvas holds null
    // and may only be destroyed.
    other.surface_ = nullptr;
}

Rgba Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // The pitch is the length of a row in bytes and can exceed four times the width, so rows must
    // be stepped by it.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::put(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    auto* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Canvas::blend(int x, int y, Rgba c) {
    if (c.a == 255) return put(x, y, c);
    if (c.a == 0) return;
    const Rgba d = get(x, y);
    const float sa = c.a / 255.0f, da = d.a / 255.0f;
    // Source-over for straight alpha: the colours are weighted by their alphas and divided by the
    // resulting one. Over an empty pixel da is 0, so oa equals sa and the source colour comes
    // through without darkening.
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](uint8_t s, uint8_t t) { return clampByte((s * sa + t * da * (1 - sa)) / oa); };
    put(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), clampByte(oa * 255)});
}

void Canvas::fill(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) blend(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, Rgba c) {
    fill(x, y, w, 1, c);
    fill(x, y + h - 1, w, 1, c);
    // The sides leave out the first and last rows, which already hold the corners; a translucent
    // colour would otherwise be blended there twice.
    fill(x, y + 1, 1, h - 2, c);
    fill(x + w - 1, y + 1, 1, h - 2, c);
}

void Canvas::roundFill(int x, int y, int w, int h, int radius, Rgba c) {
    radius = std::min({radius, w / 2, h / 2});
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Distance from the nearest corner centre decides whether a corner pixel is in.
            const int cx = i < radius ? radius : (i >= w - radius ? w - radius - 1 : i);
            const int cy = j < radius ? radius : (j >= h - radius ? h - radius - 1 : j);
            // Outside the corner squares at least one of dx and dy is 0, so the pixel passes. With
            // radius 4 the limit is 18.06: pixel (0, 0) gives 16 + 16 and stays out, pixel (1, 1)
            // gives 9 + 9 and is in.
            const float dx = i - cx, dy = j - cy;
            if (dx * dx + dy * dy <= (radius + 0.25f) * (radius + 0.25f)) blend(x + i, y + j, c);
        }
    }
}

void Canvas::disc(float cx, float cy, float radius, Rgba c) {
    const int x0 = static_cast<int>(std::floor(cx - radius)), x1 = static_cast<int>(cx + radius);
    const int y0 = static_cast<int>(std::floor(cy - radius)), y1 = static_cast<int>(cy + radius);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixels are tested at their centres, so a disc of radius 1 around (1, 1) covers an
            // even 2x2 block.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius) blend(x, y, c);
        }
}

void Canvas::polygon(const std::vector<Point>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float minY = pts[0].y, maxY = pts[0].y, minX = pts[0].x, maxX = pts[0].x;
    for (const auto& p : pts) {
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(maxY); ++y)
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(maxX); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            bool inside = false;
            // Even-odd rule: each edge crossed to the right of the pixel centre flips the state. j
            // trails i by one and starts at the last point, which closes the outline. Comparing
            // the two ends with > counts a shared corner once and skips horizontal edges, so the
            // division never meets a zero height.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const auto& a = pts[i];
                const auto& b = pts[j];
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside) blend(x, y, c);
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c, int thickness) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        fill(x0 - thickness / 2, y0 - thickness / 2, thickness, thickness, c);
        if (x0 == x1 && y0 == y1) break;
        // Bresenham's method; both tests use the same e2, so one pass can step diagonally. From
        // (0, 0) to (3, 1) it visits (1, 0) and (2, 1) on the way.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly the bottom colour; a single row takes the
        // top colour.
        const float t = h > 1 ? static_cast<float>(j) / (h - 1) : 0;
        auto mix = [t](uint8_t a, uint8_t b) { return clampByte(a + (b - a) * t); };
        fill(x, y + j, w, 1,
             {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
              mix(top.a, bottom.a)});
    }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) blend(x + i, y + j, src.get(i, j));
}

void Canvas::drawScaled(const Canvas& src, int x, int y, int factor) {
    for (int j = 0; j < src.height() * factor; ++j)
        for (int i = 0; i < src.width() * factor; ++i)
            blend(x + i, y + j, src.get(i / factor, j / factor));
}

void Canvas::drawFitted(const Canvas& src, int x, int y, int w, int h) {
    const float scale =
        std::min(static_cast<float>(w) / src.width(), static_cast<float>(h) / src.height());
    // The tighter side sets the scale: 204x100 in a 102x66 box gives 0.5, so 102x50 is drawn 8
    // pixels down. Very thin pictures keep at least one pixel.
    const int dw = std::max(1, static_cast<int>(src.width() * scale));
    const int dh = std::max(1, static_cast<int>(src.height() * scale));
    const int ox = x + (w - dw) / 2, oy = y + (h - dh) / 2;
    for (int j = 0; j < dh; ++j)
        for (int i = 0; i < dw; ++i)
            blend(ox + i, oy + j,
                  src.get(std::min(src.width() - 1, static_cast<int>(i / scale)),
                          std::min(src.height() - 1, static_cast<int>(j / scale))));
}

}  // namespace tb::artgen
