#include "platform/render/Painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.hpp"

namespace platform::render {
namespace {

// How many open batches a quad looks back over for one of its kind.
constexpr size_t lookBack = 16;

// The middle of a white block, where sampling, smoothed or not, meets only white.
display::Rectangle whiteInside(const display::Rectangle& white) {
    return {white.x + white.width / 4, white.y + white.height / 4, white.width / 2,
            white.height / 2};
}

}  // namespace

using display::BlendMode;
using display::Matrix;
using display::Point;
using display::Rectangle;

Painter::Painter(Backend& backend) : backend_(backend), white_(display::Texture::white()) {}

void Painter::renderStage(const display::Stage& stage, const Viewport& viewport) {
    drawCalls_ = 0;
    openBatches_ = 0;
    outputScale_ = viewport.scale;
    output_ = {0, 0, float(viewport.pixelWidth), float(viewport.pixelHeight)};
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
    const display::Texture* texture = quad.texture ? quad.texture : white_.get();
    // The picture's region, placed inside its frame when it has one.
    Rectangle rect = quad.rect;
    const Rectangle& region = texture->region();
    if (const auto& frame = texture->frame()) {
        double sx = rect.width / frame->width, sy = rect.height / frame->height;
        rect = {rect.x + frame->x * sx, rect.y + frame->y * sy, region.width * sx,
                region.height * sy};
    }
    addQuad(rect, texture->source(), quad.texture ? &region : nullptr, quad.color, quad.alpha,
            quad.smoothing);
}

void Painter::drawRegion(const Rectangle& rect, display::TextureSource* page,
                         const Rectangle& region, uint32_t color, bool smoothing) {
    addQuad(rect, page, &region, color, 1.0, smoothing);
}

void Painter::addQuad(const Rectangle& rect, display::TextureSource* source,
                      const Rectangle* region, uint32_t rgb, double quadAlpha, bool smoothing) {
    const State& state = states_.back();
    double alpha = state.alpha * quadAlpha;
    const auto& clip = clips_.back();
    if (alpha <= 0 || (clip && (clip->w <= 0 || clip->h <= 0))) return;
    bool plain = region == nullptr;
    BlendMode blend = state.blend == BlendMode::Auto ? BlendMode::Normal : state.blend;

    const Matrix& m = state.matrix;
    Point corners[4] = {m.apply(Point{rect.x, rect.y}), m.apply(Point{rect.right(), rect.y}),
                        m.apply(Point{rect.right(), rect.bottom()}),
                        m.apply(Point{rect.x, rect.bottom()})};
    Box box{float(corners[0].x), float(corners[0].y), float(corners[0].x), float(corners[0].y)};
    for (const Point& p : corners) {
        box.left = std::min(box.left, float(p.x)), box.right = std::max(box.right, float(p.x));
        box.top = std::min(box.top, float(p.y)), box.bottom = std::max(box.bottom, float(p.y));
    }
    Box visible = clip ? Box{float(clip->x), float(clip->y), float(clip->x + clip->w),
                             float(clip->y + clip->h)}
                       : output_;
    if (!box.overlaps(visible)) return;

    if (plain) smoothing = false;
    OpenBatch* batch = batchFor(source, blend, smoothing, plain, box);
    if (!batch) batch = &openBatch(source, blend, smoothing, plain);
    display::TextureSource* page = batch->texture;
    Rectangle uv = plain ? whiteInside(*page->whiteRegion()) : *region;
    float u0 = float(uv.x / page->width()), v0 = float(uv.y / page->height());
    float u1 = float(uv.right() / page->width()), v1 = float(uv.bottom() / page->height());
    SDL_Color color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), Uint8(std::lround(alpha * 255))};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    int base = int(batch->vertices.size());
    for (int i = 0; i < 4; ++i)
        batch->vertices.push_back(
            {{float(corners[i].x), float(corners[i].y)}, color, {us[i], vs[i]}});
    for (int i : {0, 1, 2, 0, 2, 3}) batch->indices.push_back(base + i);
    batch->plainOnly = batch->plainOnly && plain;
    batch->bounds = batch->boxes.empty() ? box
                                         : Box{std::min(batch->bounds.left, box.left),
                                               std::min(batch->bounds.top, box.top),
                                               std::max(batch->bounds.right, box.right),
                                               std::max(batch->bounds.bottom, box.bottom)};
    batch->boxes.push_back(box);
}

Painter::OpenBatch* Painter::batchFor(display::TextureSource* source, BlendMode blend,
                                      bool smoothing, bool plain, const Box& box) {
    size_t stop = openBatches_ > lookBack ? openBatches_ - lookBack : 0;
    for (size_t i = openBatches_; i-- > stop;) {
        OpenBatch& b = batches_[i];
        if (b.blend == blend) {
            if (plain && b.texture->whiteRegion()) return &b;
            if (!plain && b.texture == source && b.smoothing == smoothing) return &b;
            // Plain quads look the same from any page: their batch moves to this one.
            if (!plain && b.plainOnly && source->whiteRegion()) {
                usePage(b, source, smoothing);
                return &b;
            }
        }
        // Drawn before this batch, the quad would go under what it lies on.
        if (b.bounds.overlaps(box))
            for (const Box& under : b.boxes)
                if (under.overlaps(box)) return nullptr;
    }
    return nullptr;
}

Painter::OpenBatch& Painter::openBatch(display::TextureSource* source, BlendMode blend,
                                       bool smoothing, bool plain) {
    if (openBatches_ == batches_.size()) batches_.emplace_back();
    OpenBatch& b = batches_[openBatches_++];
    b.texture = plain && !source->whiteRegion() ? white_->source() : source;
    b.blend = blend;
    b.smoothing = smoothing;
    b.plainOnly = true;
    b.boxes.clear();
    b.vertices.clear();
    b.indices.clear();
    return b;
}

void Painter::usePage(OpenBatch& batch, display::TextureSource* source, bool smoothing) {
    Rectangle uv = whiteInside(*source->whiteRegion());
    float u0 = float(uv.x / source->width()), v0 = float(uv.y / source->height());
    float u1 = float(uv.right() / source->width()), v1 = float(uv.bottom() / source->height());
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (size_t i = 0; i < batch.vertices.size(); ++i)
        batch.vertices[i].tex_coord = {us[i % 4], vs[i % 4]};
    batch.texture = source;
    batch.smoothing = smoothing;
}

void Painter::flush() {
    for (size_t i = 0; i < openBatches_; ++i) {
        const OpenBatch& b = batches_[i];
        backend_.draw({b.texture, b.blend, b.smoothing, b.vertices.data(), int(b.vertices.size()),
                       b.indices.data(), int(b.indices.size())});
        ++drawCalls_;
    }
    openBatches_ = 0;
}

}  // namespace platform::render
