/*
 * Turns a walk over the display tree into batches of textured triangles, merging quads where the
 * drawing order allows. renderStage() sets up the root state and clip; objects then call back to
 * draw children, push clips and add quads, which are moved into output pixels at once and gathered
 * in open batches. These reach the backend only when flush() runs, as at a change of clip or the
 * end of the frame. Batches and states stay allocated between frames; openBatches_ and depth_ mark
 * what is in use.
 */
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
    // The middle half each way: a block of 8 by 8 at 0,0 gives 4 by 4 at 2,2.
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
    // Set before applyClip() below, which takes output_ as the visible box when there is no clip.
    output_ = {0, 0, float(viewport.pixelWidth), float(viewport.pixelHeight)};
    uint32_t c = stage.color();
    SDL_Rect area{int(std::lround(viewport.offsetX)), int(std::lround(viewport.offsetY)),
                  int(std::lround(stage.stageWidth() * viewport.scale)),
                  int(std::lround(stage.stageHeight() * viewport.scale))};
    backend_.begin(viewport.pixelWidth, viewport.pixelHeight, area,
                   SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255});
    if (states_.empty()) states_.emplace_back();
    depth_ = 0;
    states_[0] = {Matrix{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY},
                  1.0, BlendMode::Normal};
    clips_.assign(1, std::nullopt);
    applyClip();
    stage.render(*this);
    // Quads are still held in open batches here, so they must be handed over before the backend
    // ends the frame.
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
    // Growth comes before the references below are taken, since it may move the states.
    if (++depth_ == states_.size()) states_.emplace_back();
    const State& top = states_[depth_ - 1];
    State& next = states_[depth_];
    next.matrix = top.matrix.after(local);
    next.alpha = top.alpha * alpha;
    // Auto passes the parent's mode down; the root starts at Normal.
    next.blend = blend == BlendMode::Auto ? top.blend : blend;
}

void Painter::popState() {
    if (depth_ > 0) --depth_;
}

void Painter::pushClip(const Rectangle& local) {
    Rectangle r = states_[depth_].matrix.apply(local);
    // Rounded outward, so that a pixel partly inside is kept: 10.2 to 20.7 becomes x 10 and width
    // 11.
    SDL_Rect px{int(std::floor(r.x)), int(std::floor(r.y)), 0, 0};
    px.w = std::max(0, int(std::ceil(r.right())) - px.x);
    px.h = std::max(0, int(std::ceil(r.bottom())) - px.y);
    if (const auto& outer = clips_.back()) {
        SDL_Rect both;
        // With nothing in common the clip becomes empty, not absent, and clippedAway_ then drops
        // the quads under it.
        if (!SDL_IntersectRect(&px, &*outer, &both)) both = {px.x, px.y, 0, 0};
        px = both;
    }
    // What is open was added under the old clip and must be drawn before it changes.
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
    visible_ = clip ? Box{float(clip->x), float(clip->y), float(clip->x + clip->w),
                          float(clip->y + clip->h)}
                    : output_;
    clippedAway_ = clip && (clip->w <= 0 || clip->h <= 0);
    backend_.setClip(clip ? &*clip : nullptr);
}

void Painter::drawQuad(const TexturedQuad& quad) {
    const display::Texture* texture = quad.texture ? quad.texture : white_.get();
    // The picture's region, placed inside its frame when it has one.
    Rectangle rect = quad.rect;
    const Rectangle& region = texture->region();
    if (const auto& frame = texture->frame()) {
        // The scale from frame to target. An 80 wide picture at 10 in a 100 wide frame, drawn 200
        // wide, has sx 2: it starts 20 in and covers 160.
        double sx = rect.width / frame->width, sy = rect.height / frame->height;
        rect = {rect.x + frame->x * sx, rect.y + frame->y * sy, region.width * sx,
                region.height * sy};
    }
    // A null region marks a plain quad, which may be drawn from any page with a white block.
    addQuad(rect, texture->source(), quad.texture ? &region : nullptr, quad.color, quad.alpha,
            quad.smoothing);
}

void Painter::drawRegion(const Rectangle& rect, display::TextureSource* page,
                         const Rectangle& region, uint32_t color, bool smoothing) {
    addQuad(rect, page, &region, color, 1.0, smoothing);
}

void Painter::addQuad(const Rectangle& rect, display::TextureSource* source,
                      const Rectangle* region, uint32_t rgb, double quadAlpha, bool smoothing) {
    const State& state = states_[depth_];
    double alpha = state.alpha * quadAlpha;
    if (alpha <= 0 || clippedAway_) return;
    bool plain = region == nullptr;
    BlendMode blend = state.blend == BlendMode::Auto ? BlendMode::Normal : state.blend;

    // The corners: top left, top right, bottom right, bottom left.
    const Matrix& m = state.matrix;
    double left = rect.x, top = rect.y, right = rect.right(), bottom = rect.bottom();
    float xs[4], ys[4];
    Box box;
    if (m.b == 0 && m.c == 0) {
        // Upright, as nearly everything is: two columns and two rows.
        float x0 = float(m.a * left + m.tx), x1 = float(m.a * right + m.tx);
        float y0 = float(m.d * top + m.ty), y1 = float(m.d * bottom + m.ty);
        xs[0] = xs[3] = x0, xs[1] = xs[2] = x1;
        ys[0] = ys[1] = y0, ys[2] = ys[3] = y1;
        // A negative scale swaps the edges, so the box is sorted while the corners keep their
        // order.
        box = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    } else {
        const Point corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        for (int i = 0; i < 4; ++i) {
            Point p = m.apply(corners[i]);
            xs[i] = float(p.x), ys[i] = float(p.y);
        }
        box = {std::min({xs[0], xs[1], xs[2], xs[3]}), std::min({ys[0], ys[1], ys[2], ys[3]}),
               std::max({xs[0], xs[1], xs[2], xs[3]}), std::max({ys[0], ys[1], ys[2], ys[3]})};
    }
    if (!box.overlaps(visible_)) return;

    if (plain) smoothing = false;
    OpenBatch* batch = batchFor(source, blend, smoothing, plain, box);
    if (!batch) batch = &openBatch(source, blend, smoothing, plain);
    float u0, u1, v0, v1;
    if (plain) {
        u0 = batch->whiteU[0], u1 = batch->whiteU[1], v0 = batch->whiteV[0], v1 = batch->whiteV[1];
    } else {
        // Divided by the page size noted when the batch took the page, not the present one. If the
        // page grows from 512 to 1024, an x of 128 gives 0.25 before and after, and flush() scales
        // them all to 0.125.
        u0 = float(region->x / batch->pageWidth), u1 = float(region->right() / batch->pageWidth);
        v0 = float(region->y / batch->pageHeight), v1 = float(region->bottom() / batch->pageHeight);
    }
    // Alpha lies within 0..1, so adding a half rounds it.
    SDL_Color color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), Uint8(alpha * 255 + 0.5)};
    // One growth check for the four corners, each written once where it stays.
    SDL_Vertex* v = batch->vertices.add(4);
    v[0] = {{xs[0], ys[0]}, color, {u0, v0}};
    v[1] = {{xs[1], ys[1]}, color, {u1, v0}};
    v[2] = {{xs[2], ys[2]}, color, {u1, v1}};
    v[3] = {{xs[3], ys[3]}, color, {u0, v1}};
    batch->plainOnly = batch->plainOnly && plain;
    // A batch used again still has its old bounds, so the first box replaces them; the test must
    // come before the box is added.
    batch->bounds = batch->boxes.empty() ? box
                                         : Box{std::min(batch->bounds.left, box.left),
                                               std::min(batch->bounds.top, box.top),
                                               std::max(batch->bounds.right, box.right),
                                               std::max(batch->bounds.bottom, box.bottom)};
    batch->boxes.push_back(box);
}

Painter::OpenBatch* Painter::batchFor(display::TextureSource* source, BlendMode blend,
                                      bool smoothing, bool plain, const Box& box) {
    // Newest first, and no more than lookBack of them: with 20 open, 19 down to 4. Joining batch i
    // draws the quad before all later ones, so the search ends at the first unsuitable batch that
    // holds something the quad overlaps.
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
    // A plain batch needs a page with a white block, or the white coordinates read in addQuad()
    // would not belong to its page.
    setPage(b, plain && !source->whiteRegion() ? white_->source() : source);
    b.blend = blend;
    b.smoothing = smoothing;
    // True until addQuad() puts a textured quad in; until then usePage() may move the batch to
    // another page.
    b.plainOnly = true;
    b.boxes.clear();
    b.vertices.clear();
    return b;
}

void Painter::setPage(OpenBatch& batch, display::TextureSource* page) {
    // The size is noted along with the page, so flush() can tell whether the page has grown since.
    batch.texture = page;
    batch.pageWidth = page->width();
    batch.pageHeight = page->height();
    if (const auto& white = page->whiteRegion()) {
        Rectangle uv = whiteInside(*white);
        batch.whiteU[0] = float(uv.x / batch.pageWidth);
        batch.whiteU[1] = float(uv.right() / batch.pageWidth);
        batch.whiteV[0] = float(uv.y / batch.pageHeight);
        batch.whiteV[1] = float(uv.bottom() / batch.pageHeight);
    }
}

void Painter::usePage(OpenBatch& batch, display::TextureSource* source, bool smoothing) {
    setPage(batch, source);
    batch.smoothing = smoothing;
    const float us[4] = {batch.whiteU[0], batch.whiteU[1], batch.whiteU[1], batch.whiteU[0]};
    const float vs[4] = {batch.whiteV[0], batch.whiteV[0], batch.whiteV[1], batch.whiteV[1]};
    SDL_Vertex* v = batch.vertices.data();
    // Fits only batches of plain quads, as it overwrites every texture place. Vertices come in
    // fours in corner order: vertex 6 is 6 % 4 = 2, the bottom right, with the second u and the
    // second v.
    for (size_t i = 0; i < batch.vertices.size(); ++i) v[i].tex_coord = {us[i % 4], vs[i % 4]};
}

void Painter::flush() {
    for (size_t i = 0; i < openBatches_; ++i) {
        OpenBatch& b = batches_[i];
        // A page that grew while the batch was open (a glyph made during the frame): the
        // pictures kept their pixels, so their texture places scale down with the page.
        if (b.texture->width() != b.pageWidth || b.texture->height() != b.pageHeight) {
            float su = float(b.pageWidth / b.texture->width());
            float sv = float(b.pageHeight / b.texture->height());
            for (SDL_Vertex& v : b.vertices) v.tex_coord = {v.tex_coord.x * su, v.tex_coord.y * sv};
            // Only after the scaling, which needs the old size.
            setPage(b, b.texture);
        }
        int quads = int(b.vertices.size() / 4);
        // The list is shared by the batches and only grows, each drawing from its start. Quad 1
        // adds 4, 5, 6, 4, 6, 7: two triangles that share a diagonal.
        for (int q = int(quadIndices_.size() / 6); q < quads; ++q)
            for (int k : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(q * 4 + k);
        backend_.draw({b.texture, b.blend, b.smoothing, b.vertices.data(), quads * 4,
                       quadIndices_.data(), quads * 6});
        ++drawCalls_;
    }
    openBatches_ = 0;
}

}  // namespace platform::render
