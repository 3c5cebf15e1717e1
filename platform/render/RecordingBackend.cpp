#include "platform/render/RecordingBackend.hpp"

namespace platform::render {

void RecordingBackend::begin(int, int, const SDL_Rect&, SDL_Color) {
    calls_.clear();
    clip_.reset();
}

void RecordingBackend::setClip(const SDL_Rect* clip) {
    clip_ = clip ? std::optional<SDL_Rect>(*clip) : std::nullopt;
}

void RecordingBackend::draw(const Batch& batch) {
    calls_.push_back({batch.texture, batch.blend, batch.smoothing, batch.numVertices / 4, clip_});
}

}  // namespace platform::render
