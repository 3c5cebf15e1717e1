/*
 * Keeps a list of draw calls in place of pixels: begin empties it and forgets the clip, and draw
 * adds one entry stamped with the clip then in force.
 */
#include "platform/render/RecordingBackend.hpp"

#include <algorithm>

namespace platform::render {

void RecordingBackend::begin(int, int, const SDL_Rect&, SDL_Color) {
    calls_.clear();
    clip_.reset();
}

void RecordingBackend::setClip(const SDL_Rect* clip) {
    clip_ = clip ? std::optional<SDL_Rect>(*clip) : std::nullopt;
}

void RecordingBackend::draw(const Batch& batch) {
    // The first vertex seeds the box, so a batch must hold at least one; starting from zero would
    // stretch the box to the output's corner.
    float left = batch.vertices[0].position.x, right = left;
    float top = batch.vertices[0].position.y, bottom = top;
    for (int i = 1; i < batch.numVertices; ++i) {
        const SDL_FPoint& p = batch.vertices[i].position;
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    calls_.push_back({batch.texture,
                      batch.blend,
                      batch.smoothing,
                      batch.numVertices / 4,
                      clip_,
                      {left, top, right - left, bottom - top}});
}

}  // namespace platform::render
