#pragma once
// A software surface with the few hard-edged drawing operations that pixel art needs.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tb::artgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    Rgba shade(float f) const;  // f < 1 darkens, f > 1 lightens
    Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

Rgba parseColor(const std::string& hex);  // "#rrggbb" or "#rrggbbaa"

struct Point {
    float x, y;
};

class Canvas {
public:
    Canvas(int w, int h);
    explicit Canvas(SDL_Surface* adopt);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_; }

    Rgba get(int x, int y) const;
    void put(int x, int y, Rgba c);    // replaces the pixel
    void blend(int x, int y, Rgba c);  // paints over it
    void fill(int x, int y, int w, int h, Rgba c);
    void frame(int x, int y, int w, int h, Rgba c);  // one-pixel outline
    void roundFill(int x, int y, int w, int h, int radius, Rgba c);
    void disc(float cx, float cy, float radius, Rgba c);
    void polygon(const std::vector<Point>& points, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c, int thickness = 1);
    void verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    // Copies src at (x, y) with alpha blending.
    void draw(const Canvas& src, int x, int y);
    // Copies src enlarged by a whole factor with hard edges.
    void drawScaled(const Canvas& src, int x, int y, int factor);
    // Copies src shrunk or grown to fit w x h, nearest pixel, keeping its proportions.
    void drawFitted(const Canvas& src, int x, int y, int w, int h);

private:
    SDL_Surface* surface_;
};

}  // namespace tb::artgen
