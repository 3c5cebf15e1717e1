/*
 * Turns a frame's batches into SDL renderer calls. A frame starts with begin, which lifts the clip
 * and paints the background; each draw then sets up the batch's texture and sends its quads. The
 * renderer named "software" gets them split, in order, into single blits and runs of triangles,
 * while others get one geometry call.
 */
#include "platform/render/SdlBackend.hpp"

#include <cmath>
#include <cstring>

namespace platform::render {
namespace {

SDL_BlendMode sdlBlend(display::BlendMode mode) {
    switch (mode) {
        case display::BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case display::BlendMode::None:
            return SDL_BLENDMODE_NONE;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    // Alpha counts too, since a blit takes one tint and one alpha for the whole picture.
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // If the query fails, the zeroed info leaves the name null and the geometry path is taken.
    SDL_GetRendererInfo(renderer, &info);
    software_ = info.name && std::strcmp(info.name, "software") == 0;
}

void SdlBackend::begin(int pixelWidth, int pixelHeight, const SDL_Rect& stageArea,
                       SDL_Color stageColor) {
    // Filled rectangles obey the clip, so one left from the last frame would cut the bars.
    setClip(nullptr);
    // The clear paints the stage's colour; only bars beside a stage of another shape are
    // filled, so no pixel of the stage is written twice.
    SDL_SetRenderDrawColor(renderer_, stageColor.r, stageColor.g, stageColor.b, 255);
    SDL_RenderClear(renderer_);
    // Top and bottom bars run the full width and side bars only the stage's height, so corners are
    // not filled twice. A 1000 by 600 output with the stage at x 100, 800 wide, gets {0, 0, 100,
    // 600} and {900, 0, 100, 600}.
    SDL_Rect bars[4];
    int count = 0;
    int right = stageArea.x + stageArea.w, bottom = stageArea.y + stageArea.h;
    if (stageArea.y > 0) bars[count++] = {0, 0, pixelWidth, stageArea.y};
    if (bottom < pixelHeight) bars[count++] = {0, bottom, pixelWidth, pixelHeight - bottom};
    if (stageArea.x > 0) bars[count++] = {0, stageArea.y, stageArea.x, stageArea.h};
    if (right < pixelWidth) bars[count++] = {right, stageArea.y, pixelWidth - right, stageArea.h};
    if (count == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRects(renderer_, bars, count);
}

void SdlBackend::setClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
}

void SdlBackend::draw(const Batch& batch) {
    SDL_Texture* texture = batch.texture ? batch.texture->textureFor(renderer_) : nullptr;
    if (!texture) return;
    // SDL keeps blend and scale mode on the texture, so batches that share one must each set both.
    SDL_SetTextureBlendMode(texture, sdlBlend(batch.blend));
    SDL_SetTextureScaleMode(texture, batch.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (software_)
        blitOrDraw(batch, texture);
    else
        SDL_RenderGeometry(renderer_, texture, batch.vertices, batch.numVertices, batch.indices,
                           batch.numIndices);
}

void SdlBackend::blitOrDraw(const Batch& batch, SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Runs of quads that cannot be blitted are drawn as triangles, keeping the order.
    int pendingFrom = 0;
    // Indices count from the batch's first vertex, so all vertices are passed with any run. If
    // only quad 2 of 0 to 3 can be blitted, quads 0 and 1 go first (12 indices from 0), then the
    // blit, then quad 3 (6 indices from 18).
    auto drawPending = [&](int upTo) {
        if (upTo > pendingFrom)
            SDL_RenderGeometry(renderer_, texture, batch.vertices, batch.numVertices,
                               batch.indices + pendingFrom * 6, (upTo - pendingFrom) * 6);
    };
    int quads = batch.numVertices / 4;
    for (int q = 0; q < quads; ++q) {
        const SDL_Vertex* v = batch.vertices + q * 4;
        bool upright = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                       v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
        bool flat = sameColor(v[0].color, v[1].color) && sameColor(v[0].color, v[2].color) &&
                    sameColor(v[0].color, v[3].color);
        if (!upright || !flat) continue;
        float x0 = std::min(v[0].position.x, v[2].position.x);
        float y0 = std::min(v[0].position.y, v[2].position.y);
        SDL_FRect dst{x0, y0, std::abs(v[2].position.x - v[0].position.x),
                      std::abs(v[2].position.y - v[0].position.y)};
        // A scaled blit cut by the clip rounds its source away; such quads go as triangles.
        if (clip_ && (dst.x < clip_->x || dst.y < clip_->y || dst.x + dst.w > clip_->x + clip_->w ||
                      dst.y + dst.h > clip_->y + clip_->h))
            continue;
        drawPending(q);
        pendingFrom = q + 1;
        float u0 = std::min(v[0].tex_coord.x, v[2].tex_coord.x);
        float t0 = std::min(v[0].tex_coord.y, v[2].tex_coord.y);
        // Rounding keeps a float error from losing a texel: 63.9999 becomes 64, where a plain cast
        // gives 63.
        SDL_Rect src{int(std::lround(u0 * w)), int(std::lround(t0 * h)),
                     int(std::lround(std::abs(v[2].tex_coord.x - v[0].tex_coord.x) * w)),
                     int(std::lround(std::abs(v[2].tex_coord.y - v[0].tex_coord.y) * h))};
        int flip = SDL_FLIP_NONE;
        // The rectangles have lost their direction, so it is recovered here: a flip is needed when
        // position and texture run opposite ways, and two reversals cancel.
        if ((v[1].position.x < v[0].position.x) != (v[1].tex_coord.x < v[0].tex_coord.x))
            flip |= SDL_FLIP_HORIZONTAL;
        if ((v[3].position.y < v[0].position.y) != (v[3].tex_coord.y < v[0].tex_coord.y))
            flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
        SDL_SetTextureAlphaMod(texture, v[0].color.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    }
    // The tint also stays on the texture, so it is put back to neutral before the last run and
    // later batches.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    drawPending(quads);
}

}  // namespace platform::render
