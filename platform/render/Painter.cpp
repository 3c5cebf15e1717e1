#include "platform/render/Painter.hpp"

#include <cmath>

#include "platform/display/Stage.hpp"

namespace platform::render {

using display::BlendMode;
using display::Matrix;
using display::Point;
using display::Rectangle;

Painter::Painter(Backend& backend) : backend_(backend), white_(display::Texture::white()) {}

void Painter::renderStage(const display::Stage& stage, const Viewport& viewport) {
    drawCalls_ = 0;
    outputScale_ = viewport.scale;
    uint32_t c = stage.color();
    SDL_Rect area{int(std::lround(viewport.offsetX)), int(std::lround(viewport.offsetY)),
                  int(std::lround(stage.stageWidth() * viewport.scale)),
                  int(std::lround(stage.stageHeight() * viewport.scale))};
    backend_.begin(viewport.pixelWidth, viewport.pixelHeight, area,
                   SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255});
    states_.assign(
        1, {Matrix{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY}, 1.0,
            BlendMode::Normal});
    clips_.assign(1, std::nullopt);
    backend_.setClip(nullptr);
    stage.render(*this);
    flush();
    backend_.end();
}

void Painter::drawChild(const display::DisplayObject& child) {
    if (!child.visible() || child.alpha() <= 0) return;
    pushState(child.transformationMatrix(), child.alpha(), child.blendMode());
    child.render(*this);
    popState();
}

void Painter::pushState(const Matrix& local, double alpha, BlendMode blend) {
    const State& top = states_.back();
    states_.push_back(
        {top.matrix.after(local), top.alpha * alpha, blend == BlendMode::Auto ? top.blend : blend});
}

void Painter::popState() {
    if (states_.size() > 1) states_.pop_back();
}

void Painter::pushClip(const Rectangle& local) {
    Rectangle r = states_.back().matrix.apply(local);
    SDL_Rect px{int(std::floor(r.x)), int(std::floor(r.y)), 0, 0};
    px.w = std::max(0, int(std::ceil(r.right())) - px.x);
    px.h = std::max(0, int(std::ceil(r.bottom())) - px.y);
    if (const auto& outer = clips_.back()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&px, &*outer, &both)) both = {px.x, px.y, 0, 0};
        px = both;
    }
    flush();
    clips_.push_back(px);
    applyClip();
}

void Painter::popClip() {
    if (clips_.size() <= 1) return;
    flush();
    clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    const auto& clip = clips_.back();
    backend_.setClip(clip ? &*clip : nullptr);
}

void Painter::drawQuad(const TexturedQuad& quad) {
    const State& state = states_.back();
    double alpha = state.alpha * quad.alpha;
    const auto& clip = clips_.back();
    if (alpha <= 0 || (clip && (clip->w <= 0 || clip->h <= 0))) return;
    const display::Texture* texture = quad.texture ? quad.texture : white_.get();
    display::TextureSource* source = texture->source();
    BlendMode blend = state.blend == BlendMode::Auto ? BlendMode::Normal : state.blend;
    if (source != batchTexture_ || blend != batchBlend_ || quad.smoothing != batchSmoothing_) {
        flush();
        batchTexture_ = source;
        batchBlend_ = blend;
        batchSmoothing_ = quad.smoothing;
    }

    // The picture's region, placed inside its frame when it has one.
    Rectangle rect = quad.rect;
    const Rectangle& region = texture->region();
    if (const auto& frame = texture->frame()) {
        double sx = rect.width / frame->width, sy = rect.height / frame->height;
        rect = {rect.x + frame->x * sx, rect.y + frame->y * sy, region.width * sx,
                region.height * sy};
    }
    float u0 = float(region.x / source->width()), v0 = float(region.y / source->height());
    float u1 = float(region.right() / source->width()),
          v1 = float(region.bottom() / source->height());
    SDL_Color color{Uint8(quad.color >> 16), Uint8(quad.color >> 8), Uint8(quad.color),
                    Uint8(std::lround(alpha * 255))};
    const Matrix& m = state.matrix;
    auto vertex = [&](double x, double y, float u, float v) {
        Point p = m.apply(Point{x, y});
        return SDL_Vertex{{float(p.x), float(p.y)}, color, {u, v}};
    };
    int base = int(vertices_.size());
    vertices_.push_back(vertex(rect.x, rect.y, u0, v0));
    vertices_.push_back(vertex(rect.right(), rect.y, u1, v0));
    vertices_.push_back(vertex(rect.right(), rect.bottom(), u1, v1));
    vertices_.push_back(vertex(rect.x, rect.bottom(), u0, v1));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Painter::flush() {
    if (vertices_.empty()) return;
    backend_.draw({batchTexture_, batchBlend_, batchSmoothing_, vertices_.data(),
                   int(vertices_.size()), indices_.data(), int(indices_.size())});
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform::render
